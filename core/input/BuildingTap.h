#pragma once

#include <functional>
#include <optional>

#include "core/TypeEnumAI.h"
#include "platform/ecs/Entity.h"

// What a touch on a building means, by the game-state key. The building records (its component
// and zone record) live above this folder, so the buildings install `zoneBought` when they load;
// both the tappable views here and the buildings' own trigger object decide with these rules.
namespace BuildingTap {

// Whether the zone of a building entity is bought; nothing when the entity has no building
// component (such an entity ignores taps). Unset: no entity counts as a building.
inline std::function<std::optional<bool>(ecs::Entity building)> zoneBought;

// The behaviour a touch beginning on the building queues, or nothing:
//   zone not bought: AI_OnTriggerEnter (the purchase), unless the finger is dragging;
//   bought, key 209: AI_TapAndGetBildings;
//   bought, key 212 and AI_TAP_FriendsBilding not running: AI_TAP_FriendsBilding;
//   bought, key 207: nothing; any other key: AI_TapAndGetCoins (a drag collects too).
std::optional<TypeEnumAI> OnTouchBegins(ecs::Entity building, bool bought, bool dragging, int key);
// The behaviour a touch staying on the building queues (each physics step): AI_TapUpgradeLevel in
// level-up mode (207) while that behaviour is not the running one, so holding buys level after level.
std::optional<TypeEnumAI> OnTouchStays(ecs::Entity building, int key);

} // namespace BuildingTap
