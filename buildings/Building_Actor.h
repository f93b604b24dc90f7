#pragma once

#include <memory>
#include <vector>

#include "core/ActorMono.h"
#include "core/ID.h"
#include "platform/ecs/Entity.h"

namespace engine {
class ClipAnimator;
struct Collider;
} // namespace engine
struct ParamsZoneBuilding;
class ModelLevelBuildingMono;
class MonoUI_ProgressBar;
class MonoSound;
class Building_AI;

// One zone's building ("Building_Actor" in scene data; field "typeActor": the zone number 1 to
// 9). Its object carries ModelLevelBuildingMono, Building_OnTriggerEnter, the tap collider, the
// building's clip animator (level-up, hand-over clips) and a MonoSound. Set-up binds it to the
// zone's record of DataGame::Use (which must be loaded before the level's objects are set up),
// tags its entity, and builds its behaviour list (Building_AI).
class Building_Actor : public ActorMono {
public:
    Building_Actor();
    ~Building_Actor() override;

    void configure(const engine::Fields& fields) override;

    int typeActor = 0;
    ModelLevelBuildingMono* monoBuilding = nullptr;
    ParamsZoneBuilding* param = nullptr; // the shared zone record, written directly
    MonoUI_ProgressBar* monoProgressBar = nullptr;
    engine::ClipAnimator* cAnim = nullptr;
    engine::Collider* coll = nullptr;
    MonoSound* monoSound = nullptr;
    std::vector<ecs::Entity> cEnts; // effect entities owned by the building (hand-over)
    std::unique_ptr<Building_AI> building_AI;

protected:
    void Setup() override;
    void OnDestroyActor() override;
};

namespace ID {
// Every building of the level, in the order they were set up.
struct BuildingList {
    std::vector<Building_Actor*> all;
};
inline constexpr SessionField<&BuildingList::all> listBuilding_Actor{};
} // namespace ID
