/*
 * Runs the legat of every camera entity that joins the group, newest first.
 */
#include "ui/camera/ProcessorCamera.h"

#include "core/GameWorld.h"
#include "core/ProcessorTable.h"
#include "ui/camera/ComponentCamera.h"

ProcessorCamera::ProcessorCamera() : group(listen(GameWorld().group<ComponentCamera>())) {}

void ProcessorCamera::onGroupEvents(ecs::Group& g) {
    ecs::World& w = GameWorld();
    // A copy, so the loop does not depend on the group's own list while legats run. For added
    // entities a, b, c the calls go c, b, a.
    const std::vector<ecs::Entity> added = g.added();
    for (auto it = added.rbegin(); it != added.rend(); ++it) {
        ComponentCamera* c = w.get<ComponentCamera>(*it);
        if (!c || !c->legat) continue;
        const Legat legat = c->legat; // the call may release the entity and reset its record
        legat(*it, ecs::kNoEntity);
    }
}

void RegisterCameraProcessor() {
    ProcessorTable::Provide(ProcessorRow::ProcessorCamera, [] { return std::make_unique<ProcessorCamera>(); });
}
