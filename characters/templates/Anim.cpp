/*
 * Turns a clip name into the number that ClipAnimator::play takes.
 */
#include "characters/templates/Anim.h"

#include "platform/engine/AnimationClip.h"

int32_t Anim::ToHash(std::string_view clipName) { return engine::clipHash(clipName); }
