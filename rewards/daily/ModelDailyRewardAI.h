#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

#include <vector>

// The daily reward panel's own parts. Reset on release: no cells.
struct ComponentDailyReward {
    // The 20 cells ("monoItemDailyReward") placed in the panel's cell container, by day; they
    // go with the panel's object.
    std::vector<engine::ObjectId> cells;
};

// The daily reward panel ("Model DailyReward"): button 0 closes it (bound by its menu button),
// button 1 claims; okeys 0 "ready", 1 "come back later", 2 "track finished"; small text 0 the
// countdown's caption, 1 the countdown; object 0 the cell container (a MonoGridLayout).
//
// Its start routine fills the 20 cells (claimed ones marked, the current one tinted green) and,
// when a claim is due, binds the claim button. One behaviour:
//   AI_Action  the claim, fired only by the claim button: the current day's reward, then a wait
//              of 72 000 s; one claim per opening
namespace AI {

void ModelDailyRewardAI(ecs::Entity entity);

} // namespace AI
