#pragma once

#include "platform/ecs/Entity.h"

// The boss's behaviour set, lowest priority first (the scheduler appends AI_OnPause and
// AI_OnRestart above them):
//   AI_canUse              once the bought buildings are worth a gangster: he shows himself and
//                          his tap collider is on every other frame in normal play
//   AI_OnTriggerEnter      a tap: the offer "Model BannerStartBoss"; Cancel resumes play, OK
//                          fires AI_WorkDefault and sets the boss-at-work state 209
//   GlobalState_OffAllBeh  a window is open: he hides
//   AI_WorkDefault         the reset (money, timers, global multipliers, shop records) and the
//                          hand-over: waits until the player has handed every bought building
//                          over (three taps each, the buildings' side) while his child
//                          "WorkHint" says so, saves and shows the closing banner with the
//                          gangsters paid; its OK resumes play
//   AI_Wander              the friends panel is open: he stands with the speech balloon
//                          "monoBalloonTxt", released when he is stopped
// Before the tutorial is finished he stands in the city from the start, and the pause and
// resume reactions to the level-up mode, the audit and closed windows wait for its end.
namespace AI {

// Run by the template Model.Boss, which has already added ComponentBoss, the object binding and
// tag 2. Expects a circle collider on the boss's object or below it (his tap area) and a
// picture group (MonoPng) on it; without them he never shows or is never tapped.
void ModelBossAI(ecs::Entity entity);

} // namespace AI
