/*
 * Switches one region's backdrop on or off, ignoring unknown regions and empty slots.
 */
#include "world/ChiefWorld_Setting.h"

#include "platform/engine/SceneObject.h"
#include "world/ChiefWorld_Actor.h"

namespace {
// Each child carries its own active flag, so every level is set, not just the top one.
void SetActiveBelow(engine::SceneObject& o, bool active) {
    o.setActive(active);
    for (std::size_t i = 0; i < o.childCount(); ++i) SetActiveBelow(*o.child(i), active);
}
} // namespace

void ChiefWorld_Setting::GoRegionOn(int indexRegion, bool switchBool) {
    if (indexRegion < 0 || indexRegion >= int(ChiefWorld_Actor::kRegions)) return;
    if (engine::SceneObject* back = actor->goRegionBack[std::size_t(indexRegion)]) SetActiveBelow(*back, switchBool);
}
