/*
 * Pushes a body once when its entity joins the group, then counts the push down in fixedStep. Both
 * work on the same component, which fixedStep removes at the end unless a callback takes over that
 * duty.
 */
#include "core/movement/ProcessingMoveRb.h"

#include "core/GameWorld.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"

ProcessingMoveRb::ProcessingMoveRb() : group_(listen(GameWorld().group<ComponentMoveRbImpulse, ComponentObject>())) {}

void ProcessingMoveRb::onGroupEvents(ecs::Group& group) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : group.added()) {
        const ComponentMoveRbImpulse* c = w.get<ComponentMoveRbImpulse>(e);
        const ComponentObject* co = w.get<ComponentObject>(e);
        if (!c || !co) continue;
        if (engine::RigidBody* rb = UtilsComponent::Rigidbody(*co)) rb->addImpulse(c->direction.xy() * c->impulseForce);
    }
}

void ProcessingMoveRb::fixedStep(float dt) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : group_) {
        ComponentMoveRbImpulse* c = w.get<ComponentMoveRbImpulse>(e);
        if (!c) continue;
        // With 0.05 s left and steps of 0.02 s, the push runs out on the third step, at -0.01. An
        // infinite time stays infinite.
        c->timeToFinish -= dt;
        if (c->timeToFinish > 0) continue;
        if (!c->callBack) {
            w.remove<ComponentMoveRbImpulse>(e);
            continue;
        }
        // Held outside the record while it runs: the callback may re-initialise or drop the push.
        auto callBack = std::move(c->callBack);
        // A moved-from std::function has no guaranteed value, so it is emptied here; the test
        // below can then tell whether the callback installed a new one.
        c->callBack = nullptr;
        callBack();
        // Fetched again because the callback may have removed the component, leaving `c` unusable.
        ComponentMoveRbImpulse* still = w.get<ComponentMoveRbImpulse>(e);
        if (still && !still->callBack) still->callBack = std::move(callBack);
    }
}
