/*
 * Turns touches on an actor's trigger into a ComponentHitQueue on its entity, which holds the
 * action to run. Buildings ask BuildingTap which behaviour to fire, both when a touch begins and
 * while it stays; mobs react only to its beginning, and not during a drag.
 */
#include "core/input/ActorView.h"

#include <optional>

#include "core/GameWorld.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "core/input/BuildingTap.h"
#include "core/input/ComponentHitQueue.h"
#include "core/input/TapRules.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

namespace {

const bool registered = engine::registerScript<ActorView>("ActorView");

std::optional<bool> BuildingZoneBought(ecs::Entity e) {
    // Empty for an entity that is no building, and also while the zoneBought hook is unset; a held
    // false means not bought.
    if (!GameWorld().hasTag(e, Tags_TypeGroup::Type_building) || !BuildingTap::zoneBought) return std::nullopt;
    return BuildingTap::zoneBought(e);
}

} // namespace

void ActorView::AddHitComponent(ecs::Entity entHit, bool onHighPriority, std::function<void(ecs::Entity)> action) {
    ecs::World& w = GameWorld();
    // One hit is pending at a time: while the component is there, further requests are dropped,
    // whatever their priority.
    if (!w.exists(entHit) || w.has<ComponentHitQueue>(entHit)) return;
    ComponentHitQueue& hit = w.add<ComponentHitQueue>(entHit);
    hit.onHighPriority = onHighPriority;
    hit.action = std::move(action);
}

void ActorView::configure(const engine::Fields& fields) { typeActor = fields.get<int>("typeActor", 0); }

void ActorView::Setup() {
    // Needs configure to have read typeActor first; 0 adds no tag.
    if (typeActor != 0) GameWorld().addTag(entity(), uint16_t(typeActor));
}

void ActorView::onTriggerEnter(engine::SceneObject& other) {
    if (!TapRules::IsTouch(other)) return;
    ecs::World& w = GameWorld();
    const ecs::Entity e = entity();
    const bool dragging = TapRules::Dragging();
    if (w.hasTag(e, Tags_TypeGroup::Type_building)) {
        const std::optional<bool> bought = BuildingZoneBought(e);
        if (!bought) return;
        if (auto name = BuildingTap::OnTouchBegins(e, *bought, dragging, UtilityChief::StateGame()))
            AddHitComponent(e, false, TapRules::Fire(*name));
        return;
    }
    if (!w.hasTag(e, Tags_TypeGroup::Type_mob) || dragging) return;
    // Reached only with the mob tag as well, so a helicopter must carry both.
    if (w.hasTag(e, Tags_TypeGroup::Type_Helicopter)) {
        AddHitComponent(e, true, [](ecs::Entity hit) {
            // Tested when the action runs, not when it is queued, so a state change in between can
            // cancel the reaction.
            if (UtilityChief::StateGame() == Tag::GlobalState_None)
                UtilsProcessor::EnableBeh(hit, TypeEnumAI::AI_OnTriggerEnter);
        });
        return;
    }
    AddHitComponent(e, false, TapRules::Fire(TypeEnumAI::AI_OnTriggerEnter));
}

void ActorView::onTriggerStay(engine::SceneObject& other) {
    if (!TapRules::IsTouch(other)) return;
    const ecs::Entity e = entity();
    // Asks only whether there is an answer: a building whose zone is not bought passes too, since
    // a held false still counts as one.
    if (!BuildingZoneBought(e)) return;
    if (auto name = BuildingTap::OnTouchStays(e, UtilityChief::StateGame()))
        AddHitComponent(e, false, TapRules::Fire(*name));
}
