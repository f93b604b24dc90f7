/*
 * Gives the loader camera a behaviour that covers the screen and then requests the level scene.
 * The trigger waits for the actor's onScreen flag to be false and enables AI_Wait; CoverAndLoad
 * sets the flag, starts the clip and waits for it to end. Both routines share the actor by raw
 * pointer.
 */
#include "world/CameraLoader_AI.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/UtilsProcessor.h"
#include "core/Wait.h"
#include "platform/ecs/World.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/ClipAnimator.h"
#include "platform/files/Log.h"
#include "world/CameraLoader_Actor.h"
#include "world/SceneChange.h"

#include <sstream>

namespace {

constexpr int kLevelScene = 1;
// The same name starts the clip and identifies its state in Covering, so the two uses must stay
// equal.
constexpr const char* kCoverClip = "animOnScreen";

ecs::World& W() { return GameWorld(); }

ecs::Routine Starter() { co_await ecs::NextFrame{}; }

// The actor lives as long as its entity: every step after a wait asks for the entity first.
ecs::Routine TriggerWait(ecs::Entity e, CameraLoader_Actor* actor) {
    // The order of the test matters: the actor is read only once the entity is known to exist.
    co_await Wait::Add([e, actor] { return W().exists(e) && !actor->onScreen; });
    UtilsProcessor::EnableBeh(e, TypeEnumAI::AI_Wait);
}

// False without an animator, so the load then follows straight after kCoverWait.
bool Covering(const CameraLoader_Actor& actor) {
    const engine::ClipAnimator* animator = actor.animator();
    return animator && animator->isPlaying() && animator->currentState().hash == engine::clipHash(kCoverClip);
}

ecs::Routine CoverAndLoad(ecs::Entity e, CameraLoader_Actor* actor) {
    actor->onScreen = true;
    if (engine::ClipAnimator* animator = actor->animator()) animator->play(kCoverClip, CameraLoader_AI::kCoverStart);
    co_await ecs::WaitSeconds{CameraLoader_AI::kCoverWait};
    while (W().exists(e) && Covering(*actor)) co_await ecs::NextFrame{};
    // The loop above also ends when the entity is gone, and then no level may be requested.
    if (!W().exists(e)) co_return;
    SceneChange::LoadScene(kLevelScene, CameraLoader_AI::HandleLoading);
    for (;;) co_await ecs::NextFrame{};
}

} // namespace

void CameraLoader_AI::Setup(ecs::Entity entity) {
    ComponentAI* cAI = W().get<ComponentAI>(entity);
    // CameraLoader_Actor::Setup adds this component before it calls here; without it no behaviour
    // is registered.
    if (!cAI) return;
    CameraLoader_Actor* a = actor;
    Behaviour wait;
    wait.name = TypeEnumAI::AI_Wait;
    wait.trigger = [a](ecs::Entity e, TypeEnumAI) { return TriggerWait(e, a); };
    wait.behaviour = [a](ecs::Entity e, ecs::Entity, TypeEnumAI) { return CoverAndLoad(e, a); };
    UtilsProcessor::AddBehaviour(*cAI, std::move(wait));
    cAI->handleStarter = W().run(Starter(), entity);
}

void CameraLoader_AI::HandleLoading(float progress) {
    std::ostringstream line;
    line << "  progress == " << progress << " ";
    files::LogDebug(line.str());
}
