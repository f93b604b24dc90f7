#pragma once

#include "platform/session/SessionAccess.h"

#include "platform/ecs/Entity.h"

namespace engine {
class AddressOpener;
class Settings;
} // namespace engine

// The level chief's behaviour set, lowest priority first:
//   AI_Debug      the developer keys (DeveloperKeys), fired by itself whenever idle
//   AI_canUse     the one-time rating pop-up "monoBannerPopUpLikeOn", once the tutorial is over
//                 and zone 4 is bought: dragging onto the right zone rates (the store page
//                 opens), the left zone asks what bugs the player
//   AI_BackOnLine the welcome-back banner "monoBannerInputGame" with the money waiting in the
//                 bought zones; fired by the offline entity after 600 s or more away. Button 0
//                 doubles every bought zone's waiting coins for a watched advert, button 1 takes
//                 them as they are (they stay in the buildings to be collected)
namespace AI {

void ModelLevelChiefAI(ecs::Entity entity);

} // namespace AI

// What the rating pop-up needs from the app: the store page address (setting
// "addresses.storePage") and the opener of addresses. Without them a rating only logs.
namespace LevelChiefLinks {
inline constexpr const char* kStorePageSetting = "addresses.storePage";
inline constexpr SessionOwned<engine::Settings> settings{};
inline constexpr SessionOwned<engine::AddressOpener> opener{};
} // namespace LevelChiefLinks
