#include "buildings/Building_OnTriggerEnter.h"

#include "buildings/ComponentBuilding.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/ProcessorAI.h"
#include "core/Tag.h"
#include "core/UtilsProcessor.h"
#include "core/input/BuildingTap.h"
#include "core/input/ComponentHitQueue.h"
#include "core/input/ControllerMouseActor.h"
#include "core/UtilityChief.h"
#include "economy/DataGame.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

namespace {

const bool registered = [] {
    engine::ScriptTypes::shared().add<Building_OnTriggerEnter>("Building_OnTriggerEnter");
    // The tap rules ask the buildings whether a zone is bought.
    BuildingTap::zoneBought = [](ecs::Entity building) -> std::optional<bool> {
        const ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(building);
        if (!cb || !DataGame::Use) return std::nullopt;
        auto it = DataGame::Use->zoneBuildingDict.find(cb->typeActor);
        if (it == DataGame::Use->zoneBuildingDict.end()) return std::nullopt;
        return it->second.onBildingZone;
    };
    return true;
}();


bool Accepts(const engine::SceneObject& other, ecs::Entity e) {
    return other.tag == "GameController" && ProcessorAI::onWorkStarter &&
           GameWorld().hasTag(e, Tags_TypeGroup::Type_building);
}

void Queue(ecs::Entity e, TypeEnumAI name) {
    Building_OnTriggerEnter::AddHitComponent(e, false, [name](ecs::Entity hit) { UtilsProcessor::EnableBeh(hit, name); });
}

} // namespace

void Building_OnTriggerEnter::AddHitComponent(ecs::Entity entHit, bool onHighPriority,
                                              std::function<void(ecs::Entity)> action) {
    ecs::World& w = GameWorld();
    if (!w.exists(entHit) || w.has<ComponentHitQueue>(entHit)) return;
    ComponentHitQueue& hit = w.add<ComponentHitQueue>(entHit);
    hit.action = std::move(action);
    hit.onHighPriority = onHighPriority;
}

void Building_OnTriggerEnter::onTriggerEnter(engine::SceneObject& other) {
    if (!Accepts(other, entity) || !BuildingTap::zoneBought) return;
    std::optional<bool> bought = BuildingTap::zoneBought(entity);
    if (!bought) return;
    bool dragging = ID::controllerMouseActor && ID::controllerMouseActor->touchPhaseMovedOn;
    if (auto name = BuildingTap::OnTouchBegins(entity, *bought, dragging, UtilityChief::StateGame())) Queue(entity, *name);
}

void Building_OnTriggerEnter::onTriggerStay(engine::SceneObject& other) {
    if (!Accepts(other, entity)) return;
    if (auto name = BuildingTap::OnTouchStays(entity, UtilityChief::StateGame())) Queue(entity, *name);
}
