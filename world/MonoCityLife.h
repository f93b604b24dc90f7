#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

#include <random>
#include <string>
#include <vector>

// The city's traffic ("MonoCityLife" on the object whose children are the movers; fields "car",
// "walker": the children's names). Now and then a car drives along the top street, the one every
// region has, and one coming from the left waits at the crossing with the right-hand avenue; now
// and then a passer-by (one of two kinds, each its walk clip) walks the bottom pavement. Long still stretches lie
// between, so the window has nothing to redraw most of the time. The flights are the movement processor's, the walker's
// steps a clip; all of it runs on game time, so it stops with the game. While a window holds the city (OffAllBeh) the
// movers leave and none set out. They have no colliders: taps pass through them. Now and then the neon of one working
// building flickers for a moment.
class MonoCityLife : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;
    void onEnable() override;
    void update(float dt) override;

    struct Stop {
        float x = 0, y = 0;
        float seconds = 0; // to get here from the last stop
        float pause = 0;   // waited here
    };
    struct Mover {
        engine::SceneObject* object = nullptr;
        ecs::Entity entity;
        std::vector<Stop> route; // empty while away
        std::size_t next = 0;    // the stop being driven to
        bool moving = false;
        float wait = 0; // before setting out, or at a stop
    };

    Mover car, walker;
    struct Flicker {
        engine::ObjectId work = 0; // the building's working look while it flickers, else 0
        int blinks = 0;
        float wait = 0; // before the next blink, or the next flicker
    };
    Flicker flicker;

private:
    void SetOut(Mover& m, std::vector<Stop> route);
    void Step(Mover& m, float dt);
    void Leave(Mover& m);
    void StepFlicker(float dt);
    void EndFlicker();
    float Draw(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    // Its own source: the city's life must not shift the game's seeded draws.
    std::minstd_rand random_{2027};
};
