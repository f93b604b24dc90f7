/*
 * Connects the physics contact callbacks to the tap rules and keeps the building's touch record up
 * to date. A beginning contact resets the record, a staying one may add an owed level, and a lift
 * clears the on flag. BuildingTap picks from the zone, the drag and the game state which
 * behaviour, if any, a contact fires, and the choice is queued on the entity as a hit. The
 * start-up initializer gives BuildingTap its zone lookup, without which a beginning contact is
 * ignored.
 */
#include "buildings/Building_OnTriggerEnter.h"

#include "buildings/ComponentBuilding.h"
#include "core/GameWorld.h"
#include "core/ProcessorAI.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/input/ActorView.h"
#include "core/input/BuildingTap.h"
#include "core/input/TapRules.h"
#include "economy/DataGame.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

namespace {

const bool registered = [] {
    engine::registerScript<Building_OnTriggerEnter>("Building_OnTriggerEnter");
    // The tap rules ask the buildings whether a zone is bought.
    BuildingTap::zoneBought = [](ecs::Entity building) -> std::optional<bool> {
        const ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(building);
        // An absent component, game or zone record gives no answer instead of false, so that an
        // unknown zone is not taken for an unbought one.
        if (!cb || !DataGame::Use) return std::nullopt;
        auto it = DataGame::Use->zoneBuildingDict.find(cb->typeActor);
        if (it == DataGame::Use->zoneBuildingDict.end()) return std::nullopt;
        return it->second.onBildingZone;
    };
    return true;
}();

bool Accepts(const engine::SceneObject& other, ecs::Entity e) {
    return TapRules::IsTouch(other) && ProcessorAI::onWorkStarter &&
           GameWorld().hasTag(e, Tags_TypeGroup::Type_building);
}

void Queue(ecs::Entity e, TypeEnumAI name) { Building_OnTriggerEnter::AddHitComponent(e, false, TapRules::Fire(name)); }

} // namespace

void Building_OnTriggerEnter::AddHitComponent(ecs::Entity entHit, bool onHighPriority,
                                              std::function<void(ecs::Entity)> action) {
    ActorView::AddHitComponent(entHit, onHighPriority, std::move(action));
}

void Building_OnTriggerEnter::onTriggerEnter(engine::SceneObject& other) {
    if (!Accepts(other, entity) || !BuildingTap::zoneBought) return;
    // The reset comes before the zone lookup, so a new contact ends a dry hold even when it queues
    // nothing itself.
    if (ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(entity)) {
        cb->touch.on = true;
        cb->touch.counted = false;
        cb->touch.ranDry = false;
    }
    std::optional<bool> bought = BuildingTap::zoneBought(entity);
    if (!bought) return;
    if (auto name = BuildingTap::OnTouchBegins(entity, *bought, TapRules::Dragging(), UtilityChief::StateGame()))
        Queue(entity, *name);
}

void Building_OnTriggerEnter::onTriggerStay(engine::SceneObject& other) {
    if (!Accepts(other, entity)) return;
    const int key = UtilityChief::StateGame();
    if (ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(entity)) {
        // A hold that ran dry stays ended until the finger comes again: no offer pops up under it.
        if (cb->touch.ranDry) return;
        // This callback repeats while the finger rests, so the counted flag keeps one contact to
        // one owed level: thirty callbacks in level-up mode raise firstLevelsOwed by 1.
        if (key == Tag::GlobalState_OnUpgradeBilding && !cb->touch.counted) {
            cb->touch.counted = true;
            ++cb->touch.firstLevelsOwed;
        }
    }
    if (auto name = BuildingTap::OnTouchStays(entity, key)) Queue(entity, *name);
}

void Building_OnTriggerEnter::onTriggerExit(engine::SceneObject& other) {
    // The wider Accepts test is left out here, so a lift is recorded even while behaviours may not
    // run.
    if (!TapRules::IsTouch(other)) return;
    if (ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(entity)) cb->touch.on = false;
}
