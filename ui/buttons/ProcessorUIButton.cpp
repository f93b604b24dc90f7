/*
 * Turns tap signals into delayed calls on the tapped button. Receive starts one Deliver routine
 * per signal and keeps its handle, so a later chosen-one tap can stop it. Deliver gets the world
 * and the entity but no processor pointer, and looks the component up after its wait.
 */
#include "ui/buttons/ProcessorUIButton.h"

#include "core/GameWorld.h"
#include "core/ProcessorTable.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/SignalUIButton.h"

namespace {

ecs::Routine Deliver(ecs::World& world, ecs::Entity button) {
    co_await ecs::WaitSeconds{ProcessorUIButton::kDelay};
    ComponentUIButtonObj* c = world.get<ComponentUIButtonObj>(button);
    if (!c || !c->legat) co_return;
    // A copy: the routine may release the button and with it the component.
    Legat legat = c->legat;
    legat(button, ecs::kNoEntity);
}

} // namespace

ProcessorUIButton::ProcessorUIButton(ecs::World& world) : world_(world) {
    listen(world.group<ComponentUIButtonObj>());
    receiver_ = world.signals().receive<SignalUIButton>([this](const SignalUIButton& s) { Receive(s); });
}

// The receiver lambda captures `this`, so it must be gone before the processor is.
ProcessorUIButton::~ProcessorUIButton() { world_.signals().stopReceiving(receiver_); }

void ProcessorUIButton::onGroupEvents(ecs::Group& group) {
    for (ecs::Entity e : group.added()) world_.addTag(e, Tag::UI_Button);
}

void ProcessorUIButton::Receive(const SignalUIButton& signal) {
    // Taps at 0 s and 0.05 s, then a chosen one at 0.08 s: the second is stopped, while the first
    // still arrives at 0.12 s.
    if (signal.chosenOne && world_.isRunning(handle)) world_.stop(handle);
    handle = world_.run(Deliver(world_, signal.entity));
}

void RegisterUIButtonProcessor() {
    ProcessorTable::Provide(ProcessorRow::ProcessorUIButton,
                            [] { return std::make_unique<ProcessorUIButton>(GameWorld()); });
}
