/*
 * Builds the behaviour set of a timer button from functions the caller supplies. Attach starts the
 * starter routine and registers one behaviour, whose trigger polls the caller's condition and
 * whose work routine comes from the caller.
 */
#include "ui/buttons/ButtonCountdownAI.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/UtilsProcessor.h"
#include "platform/ecs/World.h"

namespace ButtonCountdownAI {
namespace {

ecs::Routine Starter(std::function<void()> start) {
    if (start) start();
    co_await ecs::NextFrame{};
}

// Tests before the first wait, so a condition that already holds costs no frame. The routine ends
// after enabling the behaviour once. `running` is taken by value because the routine must own it
// across its waits.
ecs::Routine Trigger(ecs::Entity button, std::function<bool()> running) {
    for (;;) {
        if (running()) {
            UtilsProcessor::EnableBeh(button, TypeEnumAI::AI_WorkDefault);
            co_return;
        }
        co_await ecs::NextFrame{};
    }
}

bool StopAndAgree(ecs::Entity e, TypeEnumAI) {
    UtilsProcessor::StopThisBeh(e);
    return true;
}

} // namespace

void Attach(ecs::Entity entity, std::function<bool()> running, std::function<ecs::Routine()> work,
            std::function<void()> start) {
    ecs::World& world = GameWorld();
    ComponentAI& cAI = world.add<ComponentAI>(entity);
    cAI.handleStarter = world.run(Starter(std::move(start)), entity);

    Behaviour countDown;
    countDown.name = TypeEnumAI::AI_WorkDefault;
    // Captured by copy, since the stored behaviour outlives this call.
    countDown.trigger = [running](ecs::Entity e, TypeEnumAI) { return Trigger(e, running); };
    countDown.behaviour = [work](ecs::Entity, ecs::Entity, TypeEnumAI) { return work(); };
    countDown.killBehaviour = StopAndAgree;
    UtilsProcessor::AddBehaviour(cAI, std::move(countDown));
}

} // namespace ButtonCountdownAI
