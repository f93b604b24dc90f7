/*
 * Advances flights in two passes over the group. The first tests arrival, then adds distance at
 * constant velocity and turns it into a path fraction t, writing only cached positions; the second
 * copies them to the scene objects. Prepare fills the start values when an entity joins, or in the
 * step when a record was reset without leaving the group.
 */
#include "core/movement/ProcessorMoveBezier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/GameWorld.h"
#include "core/Rand.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"

ProcessorMoveBezier::ProcessorMoveBezier()
    : group_(listen(GameWorld().group<ComponentMoveBezier, ComponentObject>())) {}

void ProcessorMoveBezier::Prepare(ComponentMoveBezier& c) {
    Float3x3& p = c.posToMove;
    const float dx = std::abs(p.c0.x - p.c1.x);
    const float dy = std::abs(p.c0.y - p.c1.y);
    // An estimate without a square root: 300 by 400 gives 475, not 500. The error cancels in t, so
    // arrival time still follows timeToFinish.
    c.distanceFull = dx > dy ? dx + 0.25f * dy : dy + 0.25f * dx;
    c.velocityToOneSecond = c.timeToFinish > 0 ? c.distanceFull / c.timeToFinish : 0;
    c.observedDistance = 0;
    c.prepared = true;
    if (c.typeBezier != TypeBezier::n2 || !(p.c2 == Vec3{})) return;

    const float r1 = Rand::rnd.NextFloat();
    const bool side = Rand::rnd.NextBit(0);
    const float r3 = Rand::rnd.NextFloat();
    const float k = (c.sidePosMultMin + (c.sidePosMultMax - c.sidePosMultMin) * r1) * c.distanceFull * 0.25f;
    const float phi = r3 * 2 * std::numbers::pi_v<float>;
    const float mx = (p.c0.x + p.c1.x) / 2, my = (p.c0.y + p.c1.y) / 2;
    const float vx = p.c1.x - mx, vy = p.c1.y - my;
    // (vx, vy) turned by a quarter either way, exactly, so the two sides mirror each other.
    const float px = side ? -vy : vy;
    const float py = side ? vx : -vx;
    // From (0, 0) to (200, 0) with side true, the offset k turns around (100, 100).
    p.c2 = {mx + px + k * std::cos(phi), my + py + k * std::sin(phi), p.c0.z};
}

void ProcessorMoveBezier::onGroupEvents(ecs::Group& group) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : group.added())
        if (ComponentMoveBezier* c = w.get<ComponentMoveBezier>(e)) Prepare(*c);
}

void ProcessorMoveBezier::step(float dt) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : group_) {
        ComponentMoveBezier* c = w.get<ComponentMoveBezier>(e);
        ComponentObject* co = w.get<ComponentObject>(e);
        if (!c || !co) continue;
        // Removed and added again within one frame: the group saw no change, the record was reset.
        if (!c->prepared) Prepare(*c);
        Vec3& pos = co->obj.properties.c0;
        const Float3x3& p = c->posToMove;
        if (pos == p.c1) {
            // The callback is taken out and the component removed before the call, so the callback
            // can add a new flight that this removal does not end.
            auto callBack = std::move(c->callBack);
            c->callBack = nullptr;
            w.remove<ComponentMoveBezier>(e);
            if (callBack) callBack();
            continue;
        }
        c->observedDistance += c->velocityToOneSecond * dt;
        float t =
            (c->distanceFull > 0 && c->timeToFinish > 0) ? std::min(c->observedDistance / c->distanceFull, 1.0f) : 1.0f;
        if (c->stepsPerSecond > 0 && t < 1) {
            const float steps = c->timeToFinish * c->stepsPerSecond;
            // Rounds t down to whole steps: 2 s at 4 a second makes 8, so 0.3 becomes 0.25. A t of
            // 1 skips this to reach c1.
            t = std::floor(t * steps) / steps;
        }
        const float u = 1 - t;
        if (c->typeBezier == TypeBezier::n2) {
            pos.x = p.c0.x * u * u + p.c2.x * 2 * t * u + p.c1.x * t * t;
            pos.y = p.c0.y * u * u + p.c2.y * 2 * t * u + p.c1.y * t * t;
        } else {
            pos.x = p.c0.x * u + p.c1.x * t;
            pos.y = p.c0.y * u + p.c1.y * t;
        }
        // The arrival test compares z too; at t = 1, u is 0 and x and y equal c1 exactly.
        pos.z = p.c1.z;
    }
    for (ecs::Entity e : group_) {
        // Arrived entities are left alone: their arrival callback may have placed them elsewhere.
        if (!w.has<ComponentMoveBezier>(e)) continue;
        const ComponentObject* co = w.get<ComponentObject>(e);
        if (engine::SceneObject* object = co ? UtilsComponent::Transform(*co) : nullptr)
            object->setPosition(co->obj.properties.c0.xy());
    }
}
