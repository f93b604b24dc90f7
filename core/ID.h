#pragma once

#include <cstdint>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/session/SessionAccess.h"

class Chief;
class MonoLoad;
class CameraMain_Actor;
class ControllerMouseActor;
class OnOffLine_Actor;
class OnOffLineAutoSave_Mono;
class ModelShopActor;
class Facebook_Actor;
class Building_Actor;
namespace engine {
class Clipboard;
}

// Well-known entity handles and scene objects of the running session, each written by the
// subsystem that creates the thing. They outlive scenes, not the session. Handles start as "not
// assigned" (id 0xFFFFFFFF, age 0), which never exists.
struct ID {
    static constexpr ecs::Entity kUnassigned{0xFFFFFFFFu, 0};

    // The values behind the names below, one set per session.
    struct Record {
        MonoLoad* monoLoad = nullptr;
        Chief* actorChief = nullptr;
        ecs::Entity entityChief = kUnassigned;
        int keyStateGame = 203;
        CameraMain_Actor* actorCameraMain = nullptr;
        ecs::Entity entityController = kUnassigned;
        ControllerMouseActor* controllerMouseActor = nullptr;
        OnOffLine_Actor* actorOnOffLine_Ads = nullptr;
        OnOffLineAutoSave_Mono* monoAutoSave = nullptr;
        engine::Clipboard* clipboard = nullptr; // the device's, set by the app
        ecs::Entity entChiefTraining = kUnassigned;
        ModelShopActor* ActorModelShop = nullptr;
        ecs::Entity entityShop = kUnassigned;
        ecs::Entity entityRoulette = kUnassigned;
        ecs::Entity buttonLevelCancelBildUpgrade = kUnassigned;
        ecs::Entity entBildingBannerBuySelf = kUnassigned;
        ecs::Entity entChemist = kUnassigned;
        ecs::Entity entDailyReward = kUnassigned;
        Facebook_Actor* actorFB = nullptr;
        std::vector<Building_Actor*> listBuilding_Actor{};
    };

    static constexpr SessionField<&Record::monoLoad> monoLoad{};
    static constexpr SessionField<&Record::actorChief> actorChief{};
    static constexpr SessionField<&Record::entityChief> entityChief{};
    static constexpr SessionField<&Record::keyStateGame> keyStateGame{};
    static constexpr SessionField<&Record::actorCameraMain> actorCameraMain{};
    static constexpr SessionField<&Record::entityController> entityController{};
    static constexpr SessionField<&Record::controllerMouseActor> controllerMouseActor{};
    static constexpr SessionField<&Record::actorOnOffLine_Ads> actorOnOffLine_Ads{};
    static constexpr SessionField<&Record::monoAutoSave> monoAutoSave{};
    static constexpr SessionField<&Record::clipboard> clipboard{};
    static constexpr SessionField<&Record::entChiefTraining> entChiefTraining{};
    static constexpr SessionField<&Record::ActorModelShop> ActorModelShop{};
    static constexpr SessionField<&Record::entityShop> entityShop{};
    static constexpr SessionField<&Record::entityRoulette> entityRoulette{};
    static constexpr SessionField<&Record::buttonLevelCancelBildUpgrade> buttonLevelCancelBildUpgrade{};
    static constexpr SessionField<&Record::entBildingBannerBuySelf> entBildingBannerBuySelf{};
    static constexpr SessionField<&Record::entChemist> entChemist{};
    static constexpr SessionField<&Record::entDailyReward> entDailyReward{};
    static constexpr SessionField<&Record::actorFB> actorFB{};
    static constexpr SessionField<&Record::listBuilding_Actor> listBuilding_Actor{};
};
