#pragma once

#include "platform/ecs/Entity.h"

// The watchman's behaviour set, lowest priority first:
//   AI_canUse            off duty by his tablet, tappable (in 203; during the tutorial once the
//                        player holds 200 money)
//   AI_OnTriggerEnter    the offer on "Model BannerUniversal" (a tap fires it, and it shows only if
//                        play stays in 203 for 0.1 s); a watched advert puts him on duty
//   AI_WorkDefault       on duty: the countdown shows and WatchmanTimer runs down with the frames;
//                        not interrupted by windows
//   AI_OnPauseCoroutine  idle with his collider off while the game-state key is not 203
// On duty every building produces twice as much; the duty also runs down while the game is away.
namespace AI {

// 14 400 s: four hours on duty.
inline constexpr float kWatchmanDuty = 14400;

void ModelWatchmanAI(ecs::Entity entity);

} // namespace AI
