/*
 * Moves scene objects with coroutines that GameWorld runs, each advancing one step per frame. A
 * routine holds an object's id and looks the object up again after each wait, since it may be
 * destroyed while the routine is suspended. Fly and Throw also share a count per object, which
 * IsMoving reads; Scale and Spin leave it alone.
 */
#include "buildings/BuildingMotion.h"

#include <unordered_map>

#include "core/GameWorld.h"
#include "core/Level.h"
#include "platform/engine/Scene.h"

namespace BuildingMotion {
namespace {

// Running Fly and Throw routines per object. An entry is erased when its count reaches zero, so
// IsMoving only needs to test for the key.
std::unordered_map<engine::ObjectId, int>& Moving() {
    static std::unordered_map<engine::ObjectId, int> moving;
    return moving;
}

engine::SceneObject* Find(engine::ObjectId id) { return Level::scene ? Level::scene->find(id) : nullptr; }

float Delta() { return GameWorld().time().delta; }

// Counts the object as moving until Done(), or until the routine frame goes when the routine
// is stopped from outside (frames of finished routines may be freed later).
struct MovingMark {
    engine::ObjectId id;
    // Makes Done() count down once only, as the routine calls it and the destructor calls it
    // again. With two flights of one object the count is 2, and the object still counts as moving
    // after the first ends.
    bool counted = true;
    explicit MovingMark(engine::ObjectId id) : id(id) { ++Moving()[id]; }
    ~MovingMark() { Done(); }
    void Done() {
        if (!counted) return;
        counted = false;
        auto it = Moving().find(id);
        if (it != Moving().end() && --it->second <= 0) Moving().erase(it);
    }
    // A copy would carry its own `counted` flag and count the same movement down twice.
    MovingMark(const MovingMark&) = delete;
    MovingMark& operator=(const MovingMark&) = delete;
};

ecs::Routine ScaleRoutine(engine::ObjectId id, engine::Vec2 from, engine::Vec2 to, float seconds,
                          std::function<void()> done) {
    // Writes `from` before the first wait. The clamp makes the last step land exactly on `to`:
    // over 0.13 s with frames of 0.05 s, u is 0, 0.38, 0.77, then 1. With zero seconds it writes
    // `to` and finishes without waiting.
    float t = 0;
    for (;;) {
        engine::SceneObject* o = Find(id);
        if (!o) co_return;
        float u = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
        o->localScale = from + (to - from) * u;
        if (u >= 1) break;
        co_await ecs::NextFrame{};
        t += Delta();
    }
    if (done) done();
}

ecs::Routine FlyRoutine(engine::ObjectId id, engine::Vec2 to, float seconds, std::optional<engine::Vec2> control,
                        std::function<void()> done) {
    MovingMark mark(id);
    engine::SceneObject* start = Find(id);
    if (!start) {
        mark.Done();
        co_return;
    }
    // The start is read when the routine first runs, not passed in by the caller. Unlike
    // ScaleRoutine, the loop waits before its first step, so even a flight of zero seconds takes a
    // frame.
    engine::Vec2 from = start->position();
    float t = 0;
    for (;;) {
        co_await ecs::NextFrame{};
        t += Delta();
        engine::SceneObject* o = Find(id);
        if (!o) {
            mark.Done();
            co_return;
        }
        float u = seconds > 0 ? std::min(1.0f, t / seconds) : 1.0f;
        // Halfway, the weights are 0.25, 0.5 and 0.25: from (0, 0) to (20, 0) with control (10,
        // 20) gives (10, 10). The control point pulls the path towards itself.
        engine::Vec2 p = control ? from * ((1 - u) * (1 - u)) + *control * (2 * (1 - u) * u) + to * (u * u)
                                 : from + (to - from) * u;
        o->setPosition(p);
        if (u >= 1) break;
    }
    // Uncounted before `done` runs, so the callback no longer sees this flight in IsMoving and can
    // start another.
    mark.Done();
    if (done) done();
}

ecs::Routine SpinRoutine(engine::ObjectId id, float speed) {
    for (;;) {
        engine::SceneObject* o = Find(id);
        if (!o) co_return;
        o->localRotation += speed * Delta();
        co_await ecs::NextFrame{};
    }
}

ecs::Routine ThrowRoutine(engine::ObjectId id, engine::Vec2 velocity, float gravityScale, float seconds,
                          std::function<void()> done) {
    MovingMark mark(id);
    float t = 0;
    while (t < seconds) {
        co_await ecs::NextFrame{};
        float dt = Delta();
        t += dt;
        engine::SceneObject* o = Find(id);
        if (!o) {
            mark.Done();
            co_return;
        }
        // Level::scene can be used here because Find() returns an object only when the scene is
        // set.
        engine::Vec2 g = Level::scene->gravity() * gravityScale;
        // Velocity changes first and the new value moves the object: 100 up with gravity -200 and
        // dt 0.1 becomes 80, a move of 8. The last step uses its whole frame, so a throw of 1 s at
        // 0.3 s a frame ends at 1.2 s.
        velocity = velocity + g * dt;
        o->setPosition(o->position() + velocity * dt);
    }
    mark.Done();
    if (done) done();
}

} // namespace

ecs::RoutineHandle Scale(engine::ObjectId object, engine::Vec2 from, engine::Vec2 to, float seconds,
                         std::function<void()> done) {
    return GameWorld().run(ScaleRoutine(object, from, to, seconds, std::move(done)));
}

ecs::RoutineHandle Fly(engine::ObjectId object, engine::Vec2 to, float seconds, std::optional<engine::Vec2> control,
                       std::function<void()> done) {
    return GameWorld().run(FlyRoutine(object, to, seconds, control, std::move(done)));
}

ecs::RoutineHandle Spin(engine::ObjectId object, float degreesPerSecond) {
    return GameWorld().run(SpinRoutine(object, degreesPerSecond));
}

ecs::RoutineHandle Throw(engine::ObjectId object, engine::Vec2 velocity, float gravityScale, float seconds,
                         std::function<void()> done) {
    return GameWorld().run(ThrowRoutine(object, velocity, gravityScale, seconds, std::move(done)));
}

bool IsMoving(engine::ObjectId object) { return Moving().contains(object); }

} // namespace BuildingMotion
