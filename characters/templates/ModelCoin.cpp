/*
 * Builds a coin with two callbacks that start and stop an idle animation loop, and with state
 * subscriptions that show or hide its sprite. ModelCoin stores the ids of the scene objects in
 * ComponentAnimKinet; the callbacks and the loop fetch that component and the objects afresh each
 * time, so no pointer is held across a wait. The two concerns are separate: hiding the sprite does
 * not stop the loop.
 */
#include "characters/templates/Anim.h"
#include "characters/templates/ComponentAnimKinet.h"
#include "characters/templates/TemplateParts.h"
#include "characters/templates/TemplateState.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/Model.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"

namespace {

// Id 0 stands for no object; with that, or without a scene, the result is null.
engine::SceneObject* Part(engine::ObjectId id) { return (Level::scene && id) ? Level::scene->find(id) : nullptr; }

// The coin's animator, looked up afresh after every wait: the coin may be gone by then.
engine::ClipAnimator* CoinAnimator(ecs::Entity coin) {
    const ComponentAnimKinet* kinet = GameWorld().get<ComponentAnimKinet>(coin);
    engine::SceneObject* o = kinet ? Part(kinet->animator) : nullptr;
    return (o && o->animator) ? &*o->animator : nullptr;
}

// The idle life of a coin at rest: a pulse, a random pause, a spin, and again.
ecs::Routine MiniAnimation(ecs::Entity coin) {
    co_await ecs::WaitSeconds{0.3};
    // A coin without an animator at this point ends the routine for good, whereas inside the loop
    // a missing animator only skips that step.
    if (engine::ClipAnimator* animator = CoinAnimator(coin))
        animator->enabled = true;
    else
        co_return;
    for (;;) {
        if (engine::ClipAnimator* animator = CoinAnimator(coin))
            animator->play(Anim::ToHash(Anim::animModelCoin_pulsation));
        // The pause counts from the start of the pulse. A draw of 3.5 makes a round of 4.0 s with
        // the spin's 0.5 s added; rounds run from about 2.5 to 6.5 s.
        co_await ecs::WaitSeconds{Rand::rnd.NextFloat(2, 6)};
        if (engine::ClipAnimator* animator = CoinAnimator(coin))
            animator->play(Anim::ToHash(Anim::animModelCoin_rotation));
        co_await ecs::WaitSeconds{0.5};
    }
}

void ShowSprite(ecs::Entity coin, bool show) {
    const ComponentAnimKinet* kinet = GameWorld().get<ComponentAnimKinet>(coin);
    engine::SceneObject* o = kinet ? Part(kinet->rendererSr) : nullptr;
    if (o && o->sprite) o->sprite->enabled = show;
}

void ModelCoin(ecs::Entity e) {
    ecs::World& w = GameWorld();
    engine::SceneObject* object = EntityObjects::Object(e);
    if (object) object->localScale = {1, 1};
    TemplateParts::AddObject(e);

    ComponentAnimKinet& kinet = w.add<ComponentAnimKinet>(e);
    kinet.animator = object && object->animator ? object->id() : 0;
    // Only the first child is tried, not deeper levels. Without a sprite there, `rendererSr` stays
    // 0 and ShowSprite does nothing.
    engine::SceneObject* sprite = object && object->childCount() > 0 ? object->child(0) : nullptr;
    kinet.rendererSr = sprite && sprite->sprite ? sprite->id() : 0;
    if (kinet.rendererSr) sprite->sprite->enabled = true;
    kinet.startMiniAnimationLegat = [e](ecs::Entity, ecs::Entity) {
        ComponentAnimKinet* k = GameWorld().get<ComponentAnimKinet>(e);
        if (!k) return;
        // Stopping the earlier run first means that two starts in a row leave one loop, not two
        // driving the same animator.
        GameWorld().stop(k->miniAnimation);
        k->miniAnimation = GameWorld().run(MiniAnimation(e), e);
    };
    kinet.endMiniAnimationLegat = [e](ecs::Entity, ecs::Entity) {
        ComponentAnimKinet* k = GameWorld().get<ComponentAnimKinet>(e);
        if (!k) return;
        // Stopping the routine alone would leave the current clip playing, so the animator is
        // disabled too; the next start enables it again after its 0.3 s wait.
        if (engine::ClipAnimator* animator = CoinAnimator(e)) animator->enabled = false;
        GameWorld().stop(k->miniAnimation);
    };

    TemplateState::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None", [e] { ShowSprite(e, true); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnUpgradeBilding, 0, "отключение себя",
                               [e] { ShowSprite(e, false); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnFriendsBilding, 0, "отключение себя",
                               [e] { ShowSprite(e, false); });
}

const Model::Registration registration{"ModelCoin", ModelCoin};

} // namespace
