#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ActorMono.h"

namespace engine {
class SceneObject;
}
class ChiefWorld_Setting;
class ChiefWorld_AI;
class MonoButtonTrue;
class MonoShelfWorld;

// The world map ("ChiefWorld_Actor" in scene data): the map button and the six region
// backdrops of the city. Fields: "goRegionBack" (six paths below this object, the backdrop of
// each region), "monoButtonTrue" (path of the map button, a MonoButtonTrue). Its set-up builds
// the behaviour list (ChiefWorld_AI); the data objects must be loaded before the level's
// objects are set up.
class ChiefWorld_Actor : public ActorMono {
public:
    static constexpr std::size_t kRegions = 6;

    ChiefWorld_Actor();
    ~ChiefWorld_Actor() override;

    void configure(const engine::Fields& fields) override;

    std::unique_ptr<ChiefWorld_Setting> setting;
    std::unique_ptr<ChiefWorld_AI> ai;
    std::array<engine::SceneObject*, kRegions> goRegionBack{};
    MonoButtonTrue* monoButtonTrue = nullptr;
    // The banner's shelf while the map is open (ComponentChiefWorld on the entity; the behaviour
    // list is its ComponentAI: both are reached through the world, never kept).
    MonoShelfWorld* monoShelfWorld = nullptr;

protected:
    void Setup() override;

private:
    std::vector<engine::SceneObject*> backs_;
    engine::SceneObject* button_ = nullptr;
};
