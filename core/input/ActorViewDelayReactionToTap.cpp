/*
 * Waits out a short delay between the touch and the behaviour. onTriggerEnter drops colliders that
 * are not the touch and keeps one DelayReaction per object through `handle`.
 */
#include "core/input/ActorViewDelayReactionToTap.h"

#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "core/input/TapRules.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ScriptTypes.h"

namespace {

const bool registered = engine::registerScript<ActorViewDelayReactionToTap>("ActorViewDelayReactionToTap");

ecs::Routine DelayReaction(ecs::Entity entity) {
    const int key = UtilityChief::StateGame();
    float left = ActorViewDelayReactionToTap::kDelay;
    // Zero still counts as waiting: with frames of 0.05 s, `left` goes 0.05, 0, -0.05, so the
    // behaviour fires on the third frame.
    while (left >= 0) {
        co_await ecs::NextFrame{};
        if (UtilityChief::StateGame() != key) co_return;
        left -= GameWorld().time().delta;
    }
    UtilsProcessor::EnableBeh(entity, TypeEnumAI::AI_OnTriggerEnter);
}

} // namespace

void ActorViewDelayReactionToTap::configure(const engine::Fields& fields) {
    typeActor = fields.get<int>("typeActor", 0);
}

void ActorViewDelayReactionToTap::onTriggerEnter(engine::SceneObject& other) {
    if (!TapRules::IsTouch(other)) return;
    ecs::World& w = GameWorld();
    w.stop(handle);
    handle = w.run(DelayReaction(entity()), entity());
}
