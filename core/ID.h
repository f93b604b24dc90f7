#pragma once

#include <cstdint>
#include <vector>

#include "platform/ecs/Entity.h"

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

// Well-known entity handles and scene objects. Outlives scenes; each field is written by the
// subsystem that creates the thing. Handles start as "not assigned" (id 0xFFFFFFFF, age 0),
// which never exists.
struct ID {
    static constexpr ecs::Entity kUnassigned{0xFFFFFFFFu, 0};

    static inline MonoLoad* monoLoad = nullptr;
    static inline Chief* actorChief = nullptr;
    static inline ecs::Entity entityChief = kUnassigned;
    static inline int keyStateGame = 203;
    static inline CameraMain_Actor* actorCameraMain = nullptr;
    static inline ecs::Entity entityController = kUnassigned;
    static inline ControllerMouseActor* controllerMouseActor = nullptr;
    static inline OnOffLine_Actor* actorOnOffLine_Ads = nullptr;
    static inline OnOffLineAutoSave_Mono* monoAutoSave = nullptr;
    static inline engine::Clipboard* clipboard = nullptr; // the device's, set by the app
    static inline ecs::Entity entChiefTraining = kUnassigned;
    static inline ModelShopActor* ActorModelShop = nullptr;
    static inline ecs::Entity entityShop = kUnassigned;
    static inline ecs::Entity entityRoulette = kUnassigned;
    static inline ecs::Entity buttonLevelCancelBildUpgrade = kUnassigned;
    static inline ecs::Entity entBildingBannerBuySelf = kUnassigned;
    static inline ecs::Entity entChemist = kUnassigned;
    static inline ecs::Entity entDailyReward = kUnassigned;
    static inline Facebook_Actor* actorFB = nullptr;
    static inline std::vector<Building_Actor*> listBuilding_Actor;
};
