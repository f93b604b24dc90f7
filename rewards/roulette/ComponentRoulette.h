#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

#include <array>
#include <utility>

// The roulette panel's component. The wheel and the arrow are kept by object id: they go with
// the panel's object. Reset on release: no wheel, no arrow, timer 0, last class 0, no close asked.
struct ComponentRoulette {
    engine::ObjectId rtRoulette = 0;    // the wheel (panel object 0)
    engine::ObjectId rbRoulette = 0;    // the wheel's rigid body: the same object
    engine::ObjectId MonoViewArrow = 0; // the arrow (panel object 1)
    float lastTimer = 0;                // the regeneration timer last counted, for the countdown
    int rollTheDiceLast = 0;            // the speed class drawn last
    bool closeAsked = false;            // closed while a paid spin was under way: brake, pay, then close

    // The impulse ranges of the seven speed classes.
    static constexpr std::array<std::pair<float, float>, 7> impulses = {
        {{10, 20}, {50, 100}, {150, 400}, {600, 1000}, {10, 20}, {25, 30}, {100, 110}}};
    static constexpr float dragMin = 0.5f, dragMax = 2.0f;
    static constexpr float stopDegreesPerSecond = 2;
    // The angular drag of a wheel whose panel was closed mid-spin: it stops within half a second.
    static constexpr float brakeDrag = 20;

    // The markers and texts for the spins and the queue: the crystal marker when the queue is
    // full, else the free-spin marker; the countdown while the queue runs. An empty queue with
    // no spin left refills the spins to 3.
    static void CheckNumRotat(ecs::Entity panel);
    // A used spin starts its hour (while the queue holds fewer than 3), then CheckNumRotat.
    static void SetTimer(ecs::Entity panel);
    // A speed class other than the last one (at most seven draws), a new angular drag for the
    // wheel from [0.5, 2.0), and the impulse drawn from the class's range. Rand::rnd.
    static float RollTheDice(ecs::Entity panel);
    // The impulse on the wheel, as an angular impulse.
    static void Rolling(ecs::Entity panel, float impulse);

    // The close button: play resumes and the panel goes; while a paid spin is under way the
    // wheel brakes instead and the panel goes once its prize is paid (a spin is never lost).
    static void Close(ecs::Entity panel);
    // Closes the panel if that was asked while the wheel turned; true when it did.
    static bool CloseIfAsked(ecs::Entity panel);
    // Each frame the wheel turns: a wheel whose panel was closed brakes.
    static void BrakeIfClosing(ecs::Entity panel);

    static engine::SceneObject* Wheel(ecs::Entity panel);
    static engine::SceneObject* Arrow(ecs::Entity panel);
};
