#pragma once

#include "platform/ecs/Entity.h"

// The auditor's behaviour set, lowest priority first:
//   AI_canUse          standing in the city, tappable in state 203, once any zone is bought
//   AI_OnTriggerEnter  the offer on "Model BannerUniversal" (a tap fires it); its OK asks for a
//                      rewarded advert whose completion sets AuditorTimer to 8 and the state to
//                      208, twice 0.5 s apart
//   AI_WorkDefault     the audit, once AuditorTimer is not 0: the countdown label "InfoTimer"
//                      for each of its steps of 1 s, then the money earned meanwhile is paid once
//                      more and the result banner shows twice the gain, with a burst of weapons
// He hides and pauses while a window, the level-up or friends panel or the boss's hand-over is
// on (states 210, 207, 212, 209) and comes back with 211 and 203.
namespace AI {

void ModelAuditorAI(ecs::Entity entity);

} // namespace AI
