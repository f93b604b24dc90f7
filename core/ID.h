#pragma once

#include <cstdint>

#include "platform/ecs/Entity.h"
#include "platform/session/SessionAccess.h"

class Chief;
class ControllerMouseActor;
class OnOffLineAutoSave_Mono;
namespace engine {
class Clipboard;
}

// Well-known entity handles and scene objects of the running session, each written by the
// subsystem that creates the thing. They outlive scenes, not the session. Handles start as "not
// assigned" (id 0xFFFFFFFF, age 0), which never exists. An object of a higher layer gets its
// name here from its own header (`ID::monoLoad` in world/MonoLoad.h ...), so core never names it.
namespace ID {
inline constexpr ecs::Entity kUnassigned{0xFFFFFFFFu, 0};

// The values behind the names below, one set per session.
struct Record {
    Chief* actorChief = nullptr;
    ecs::Entity entityChief = kUnassigned;
    int keyStateGame = 203;
    ecs::Entity entityController = kUnassigned;
    ControllerMouseActor* controllerMouseActor = nullptr;
    OnOffLineAutoSave_Mono* monoAutoSave = nullptr;
    engine::Clipboard* clipboard = nullptr; // the device's, set by the app
    ecs::Entity entChiefTraining = kUnassigned;
    ecs::Entity entityShop = kUnassigned;
    ecs::Entity entityRoulette = kUnassigned;
    ecs::Entity buttonLevelCancelBildUpgrade = kUnassigned;
    ecs::Entity entBildingBannerBuySelf = kUnassigned;
    ecs::Entity entChemist = kUnassigned;
    ecs::Entity entDailyReward = kUnassigned;
};
inline constexpr SessionField<&Record::actorChief> actorChief{};
inline constexpr SessionField<&Record::entityChief> entityChief{};
inline constexpr SessionField<&Record::keyStateGame> keyStateGame{};
inline constexpr SessionField<&Record::entityController> entityController{};
inline constexpr SessionField<&Record::controllerMouseActor> controllerMouseActor{};
inline constexpr SessionField<&Record::monoAutoSave> monoAutoSave{};
inline constexpr SessionField<&Record::clipboard> clipboard{};
inline constexpr SessionField<&Record::entChiefTraining> entChiefTraining{};
inline constexpr SessionField<&Record::entityShop> entityShop{};
inline constexpr SessionField<&Record::entityRoulette> entityRoulette{};
inline constexpr SessionField<&Record::buttonLevelCancelBildUpgrade> buttonLevelCancelBildUpgrade{};
inline constexpr SessionField<&Record::entBildingBannerBuySelf> entBildingBannerBuySelf{};
inline constexpr SessionField<&Record::entChemist> entChemist{};
inline constexpr SessionField<&Record::entDailyReward> entDailyReward{};
} // namespace ID
