/*
 * Reads a placed sprite's speed and start frame from its scene fields, with a default for each,
 * and reports values out of range.
 */
#include "characters/animation/AnimatorMono.h"

#include "platform/engine/Fields.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<AnimatorMono>("AnimatorMono");

void AnimatorMono::configure(const engine::Fields& fields) {
    animSpeedMulti = fields.get<float>("animSpeedMulti", 1.0f);
    // Negated so that NaN fails too.
    if (!(animSpeedMulti > 0)) fields.fail("animSpeedMulti", "must be above 0");
    frameStartAnim = fields.get<int>("frameStartAnim", 0);
    if (frameStartAnim < -1) fields.fail("frameStartAnim", "a frame index, or -1 for a random one");
}
