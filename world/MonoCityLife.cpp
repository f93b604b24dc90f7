/*
 * Runs the city's occasional car, passer-by and neon flicker from one per-frame update. A mover
 * with an empty route is away and counts down to its next trip; SetOut then places it, Step starts
 * one Bezier flight per stop, and the flight's callback frees Step for the next, until Leave hides
 * the mover. The OffAllBeh game state cuts short both trips and flicker.
 */
#include "world/MonoCityLife.h"

#include "core/EntityObjects.h"
#include "core/GameState.h"
#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "core/movement/ComponentMoveBezier.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

namespace {
const bool registered = engine::registerScript<MonoCityLife>("MonoCityLife");

// World units: the top street's two lanes, the avenue's crossing, the pavement, off-screen ends.
constexpr float kLaneEast = 1124, kLaneWest = 1154;
constexpr float kCrossingStop = 580;
constexpr float kPavement = 92;
constexpr float kLeft = -70, kRight = 790;
// Seconds between trips: a car every so often, a passer-by now and then.
constexpr float kCarGapMin = 14, kCarGapMax = 32;
constexpr float kWalkerGapMin = 45, kWalkerGapMax = 90;
constexpr float kFlickerGapMin = 6, kFlickerGapMax = 16;
// A passer-by's strides: slow enough that the screen mostly stands still between them.
constexpr float kWalkerStepsPerSecond = 10;
// An odd count ends bright: 5, 4, 3, 2, 1 gives alpha 0.95, 0.05, 0.95, 0.05, 0.95.
constexpr int kBlinks = 5;
constexpr float kBlink = 0.07f;
} // namespace

void MonoCityLife::configure(const engine::Fields& fields) {
    fields.requireObject("car", car.object);
    fields.requireObject("walker", walker.object);
}

void MonoCityLife::awake() {
    for (Mover* m : {&car, &walker}) m->object->setActive(false);
}

// The first car is due after 4 to 10 s, sooner than the 14 to 32 s between later trips. With
// neither mover set, updates stay off and the flicker does not run either.
void MonoCityLife::onEnable() {
    car.wait = Draw(4, 10);
    walker.wait = Draw(8, 20);
    flicker.wait = Draw(kFlickerGapMin, kFlickerGapMax);
    enableUpdate(car.object || walker.object);
}

void MonoCityLife::update(float dt) {
    if (dt <= 0) return;
    // Returning here also freezes the waits, so no trip or flicker comes due while this state
    // lasts.
    if (UtilityChief::StateGame() == int(GameState::OffAllBeh)) {
        for (Mover* m : {&car, &walker})
            if (!m->route.empty()) Leave(*m);
        if (flicker.work) EndFlicker();
        return;
    }
    StepFlicker(dt);
    if (car.object) {
        // Counted only while the route is empty, since Step counts the same field down for the
        // pause at a stop.
        if (car.route.empty() && (car.wait -= dt) <= 0) {
            const bool east = Draw(0, 1) < 0.6f;
            car.object->setSprite(Draw(0, 1) < 0.5f ? "car_1" : "car_2");
            car.object->localScale = {east ? 1.0f : -1.0f, 1};
            if (east)
                SetOut(car, {{kLeft, kLaneEast, 0, 0},
                             {kCrossingStop, kLaneEast, Draw(2.6f, 3.4f), Draw(1.0f, 2.0f)},
                             {kRight, kLaneEast, 1.3f, 0}});
            else
                SetOut(car, {{kRight, kLaneWest, 0, 0}, {kLeft, kLaneWest, Draw(3.6f, 4.6f), 0}});
        }
        Step(car, dt);
    }
    if (walker.object) {
        if (walker.route.empty() && (walker.wait -= dt) <= 0) {
            const bool east = Draw(0, 1) < 0.5f;
            walker.object->localScale = {east ? 1.0f : -1.0f, 1};
            const float from = east ? kLeft : kRight, to = east ? kRight : kLeft;
            SetOut(walker, {{from, kPavement, 0, 0}, {to, kPavement, Draw(16, 22), 0}});
            // Two kinds of passer-by: the man in the bowler hat and the woman in the red coat.
            if (walker.object->animator) walker.object->animator->play(Draw(0, 1) < 0.5f ? "animWalk" : "animWalk2");
        }
        Step(walker, dt);
    }
}

void MonoCityLife::SetOut(Mover& m, std::vector<Stop> route) {
    if (!EntityObjects::Object(m.entity)) m.entity = EntityObjects::BindNew(*m.object);
    // Placed at the route's start before it is shown, so it does not appear where the last trip
    // ended.
    m.object->localPosition = {route[0].x, route[0].y};
    m.object->setActive(true);
    UtilsComponent::SetCache(GameWorld().add<ComponentObject>(m.entity), m.entity);
    m.route = std::move(route);
    m.next = 1;
    m.moving = false;
    m.wait = 0;
}

// Idle during a flight. An eastbound car flies from -70 to 580, waits there 1 to 2 s and flies on
// to 790 in 1.3 s; next is then 3, past the last of its three stops, so it leaves.
void MonoCityLife::Step(Mover& m, float dt) {
    if (m.route.empty() || m.moving) return;
    if ((m.wait -= dt) > 0) return;
    if (m.next >= m.route.size()) {
        Leave(m);
        return;
    }
    const Stop& from = m.route[m.next - 1];
    const Stop& to = m.route[m.next];
    ComponentMoveBezier& move = GameWorld().add<ComponentMoveBezier>(m.entity);
    move = ComponentMoveBezier{};
    move.typeBezier = TypeBezier::n1;
    move.posToMove = {{from.x, from.y, 0}, {to.x, to.y, 0}, {}};
    move.timeToFinish = to.seconds;
    if (&m == &walker) move.stepsPerSecond = kWalkerStepsPerSecond;
    // The pause is copied because "to" refers into the route, which Leave clears; m is a reference
    // so that the mover itself advances.
    move.callBack = [&m, pause = to.pause] {
        m.moving = false;
        m.wait = pause;
        ++m.next;
    };
    m.moving = true;
}

// Serves both a finished trip and one cut short. In the second case the flight has not run its
// callback, so moving is reset here; left true, it would block Step on the next trip.
void MonoCityLife::Leave(Mover& m) {
    GameWorld().remove<ComponentMoveBezier>(m.entity);
    m.object->setActive(false);
    m.route.clear();
    m.moving = false;
    const bool isCar = &m == &car;
    m.wait = isCar ? Draw(kCarGapMin, kCarGapMax) : Draw(kWalkerGapMin, kWalkerGapMax);
}

void MonoCityLife::StepFlicker(float dt) {
    if ((flicker.wait -= dt) > 0) return;
    // Looked up by id at each blink, so a building that is gone gives null and another is picked.
    engine::SceneObject* work = flicker.work ? UtilsComponent::Find(flicker.work) : nullptr;
    if (!work) {
        // A building that works: its looping clip holds still while the neon blinks.
        const std::string name = "Building_" + std::to_string(int(Draw(1, 10)));
        engine::SceneObject* building = scene().findByName(name);
        work = building ? building->find("Work") : nullptr;
        // The building must be showing a playing clip and have a "Neon" child; otherwise another
        // random pick follows in 1 to 3 s.
        if (!work || !work->activeInHierarchy() || !work->animator || !work->animator->isPlaying() ||
            !work->find("Neon")) {
            flicker = {};
            flicker.wait = Draw(1, 3);
            return;
        }
        flicker.work = work->id();
        flicker.blinks = kBlinks;
        work->animator->enabled = false;
    }
    if (flicker.blinks <= 0) {
        EndFlicker();
        return;
    }
    work->find("Neon")->setAlpha(flicker.blinks-- % 2 ? 0.95f : 0.05f);
    flicker.wait = kBlink;
}

void MonoCityLife::EndFlicker() {
    // Undoes the hold set when the flicker began, or the building's clip would stay frozen.
    if (engine::SceneObject* work = UtilsComponent::Find(flicker.work); work && work->animator)
        work->animator->enabled = true;
    flicker = {};
    flicker.wait = Draw(kFlickerGapMin, kFlickerGapMax);
}
