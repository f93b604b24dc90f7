/*
 * Flies entities along straight lines and quadratic curves and checks their place frame by frame,
 * their arrival and their callback. A flight is set up through Fly, the fixture's frames move it,
 * and the tests compare the cached position with that of the scene object. Automatic control
 * points are drawn from the shared generator, so its state is set before each such point is made.
 */
#include <cmath>

#include "core/Rand.h"
#include "core/movement/ComponentMoveBezier.h"
#include "tests/core/utils/MotionFixture.h"

namespace {

class ProcessorMoveBezierTest : public MotionFixture {
protected:
    // Starts from the cached position, so a second flight of the same entity begins where the
    // first one ended. Arrival removes the component, so the returned reference is for filling in
    // further fields before frames run.
    ComponentMoveBezier& Fly(ecs::Entity e, TypeBezier type, Vec3 to, float time, Vec3 control = {}) {
        ComponentMoveBezier& c = w.add<ComponentMoveBezier>(e);
        c.typeBezier = type;
        c.posToMove = {w.get<ComponentObject>(e)->obj.properties.c0, to, control};
        c.timeToFinish = time;
        return c;
    }
    Vec3 Cached(ecs::Entity e) { return w.get<ComponentObject>(e)->obj.properties.c0; }
    // The control point made for a flight with c2 zero, for a given generator state.
    Vec3 AutoControl(uint32_t state, Vec3 from, Vec3 to, float multMin, float multMax) {
        Rand::rnd.SetState(state);
        ComponentMoveBezier c;
        c.typeBezier = TypeBezier::n2;
        c.posToMove = {from, to, {}};
        c.sidePosMultMin = multMin;
        c.sidePosMultMax = multMax;
        c.timeToFinish = 1;
        ProcessorMoveBezier::Prepare(c);
        return c.posToMove.c2;
    }
};

TEST_F(ProcessorMoveBezierTest, StraightFlightArrivesAfterItsTimeAndCallsBackTheNextFrame) {
    ecs::Entity coin = Actor({0, 0});
    int frame = 0, calledAt = -1, reachedAt = -1;
    ComponentMoveBezier& c = Fly(coin, TypeBezier::n1, {4, 3, 0}, 1);
    c.callBack = [&] { calledAt = frame; };
    for (frame = 1; frame <= 70; ++frame) {
        Frame();
        if (frame == 1) {
            // The line from (0, 0) to (4, 3) is 5 long, so this value is not the plain length.
            EXPECT_FLOAT_EQ(w.get<ComponentMoveBezier>(coin)->distanceFull, 4.75f);
        }
        if (frame == 30) {
            EXPECT_NEAR(Cached(coin).x, 2, 1e-3);
            EXPECT_NEAR(ObjectOf(coin).position().y, 1.5, 1e-3);
        }
        if (reachedAt < 0 && Cached(coin) == Vec3{4, 3, 0}) reachedAt = frame;
    }
    // Sixty float steps of 1/60 s can add up to slightly less than 1 s, so arrival may slip to
    // frame 61. The callback is tied to the arrival frame found, not to a fixed number.
    EXPECT_GE(reachedAt, 60);
    EXPECT_LE(reachedAt, 61);
    EXPECT_EQ(calledAt, reachedAt + 1);
    EXPECT_EQ(ObjectOf(coin).position(), (engine::Vec2{4, 3}));
    EXPECT_FALSE(w.has<ComponentMoveBezier>(coin));
}

// A stepping mover holds each place for its step and still arrives on time, exactly at the end.
TEST_F(ProcessorMoveBezierTest, SteppingFlightHoldsEachPlaceForItsStepAndArrivesOnTime) {
    ecs::Entity walker = Actor({0, 0});
    // Ten steps in one second over 100 units make places 10 apart: 10, 20 and so on, with the
    // tenth change being the arrival at 100.
    Fly(walker, TypeBezier::n1, {100, 0, 0}, 1).stepsPerSecond = 10;
    int changes = 0, reachedAt = -1;
    Vec3 last = Cached(walker);
    for (int frame = 1; frame <= 70; ++frame) {
        Frame();
        const Vec3 now = Cached(walker);
        if (!(now == last)) {
            ++changes;
            EXPECT_NEAR(std::fmod(now.x, 10.0f), 0, 1e-3) << "a whole step at frame " << frame;
        }
        if (frame == 27) {
            EXPECT_NEAR(now.x, 40, 1e-3) << "0.45 s in: the step begun at 0.4 s";
        }
        if (reachedAt < 0 && now == (Vec3{100, 0, 0})) reachedAt = frame;
        last = now;
    }
    EXPECT_EQ(changes, 10);
    EXPECT_GE(reachedAt, 60);
    EXPECT_LE(reachedAt, 61);
}

TEST_F(ProcessorMoveBezierTest, CurveThroughAPresetControlPointUsesItAndDrawsNothing) {
    ecs::Entity coin = Actor({0, 0});
    Fly(coin, TypeBezier::n2, {100, 0, 7}, 1, {50, 80, 0});
    // Set after the flight is added but before its first frame, so a draw made while preparing it
    // would show as a changed state.
    Rand::rnd.SetState(99);
    Frames(30); // t = 0.5: a quarter of each end and half the control point
    EXPECT_EQ(Rand::rnd.state(), 99u);
    EXPECT_EQ(w.get<ComponentMoveBezier>(coin)->posToMove.c2, (Vec3{50, 80, 0}));
    EXPECT_NEAR(Cached(coin).x, 50, 0.05);
    EXPECT_NEAR(Cached(coin).y, 40, 0.05);
    // z is not blended along the curve: a blend would give 0.25 × 7 = 1.75 here, but the target's
    // 7 already holds halfway.
    EXPECT_EQ(Cached(coin).z, 7);
    Frames(32);
    EXPECT_EQ(Cached(coin), (Vec3{100, 0, 7}));
}

TEST_F(ProcessorMoveBezierTest, AutomaticControlPointsLieOnEitherSideOfTheLine) {
    const Vec3 from{0, 0, 3}, to{4, 0, 9};
    // The side comes from the lowest bit of the second draw: find a state for each value.
    auto sideBit = [](uint32_t state) {
        Xorshift32 r(state);
        r.NextRaw();
        return r.NextRaw() & 1u;
    };
    uint32_t odd = 12345, even = 12345;
    while (sideBit(odd) != 1) ++odd;
    while (sideBit(even) != 0) ++even;
    // The line is 4 long with its middle at (2, 0). Half the length to the side gives y = 2 or -2,
    // multipliers of 0 add no shift, and z is the start's 3.
    EXPECT_EQ(AutoControl(odd, from, to, 0, 0), (Vec3{2, 2, 3}));
    EXPECT_EQ(AutoControl(even, from, to, 0, 0), (Vec3{2, -2, 3}));

    // With the default offset range: half the span away, shifted by k = (0.9..1.1) × 4 / 4.
    Xorshift32 r(odd);
    // The draws repeat the order used for the control point: the first sets the size of the shift,
    // the second the side, the third its direction. Taking them in another order would predict a
    // different point.
    const float r1 = r.NextFloat();
    r.NextRaw();
    const float r3 = r.NextFloat();
    const float k = (0.9f + 0.2f * r1) * 4 * 0.25f;
    const float phi = r3 * 2 * 3.14159265f;
    const Vec3 c2 = AutoControl(odd, from, to, 0.9f, 1.1f);
    EXPECT_NEAR(c2.x, 2 + k * std::cos(phi), 1e-4);
    EXPECT_NEAR(c2.y, 2 + k * std::sin(phi), 1e-4);
    // The odd state puts the unshifted point at (2, 2), so the distance from there is k itself,
    // between 0.9 and 1.1.
    const float offset = std::hypot(c2.x - 2, c2.y - 2);
    EXPECT_GE(offset, 0.9f - 1e-5f);
    EXPECT_LE(offset, 1.1f + 1e-5f);
}

TEST_F(ProcessorMoveBezierTest, DegenerateFlightsJumpToTheirEnd) {
    struct Case {
        Vec3 from, to;
        float time;
    } cases[] = {
        {{5, 5, 0}, {5, 5, 0}, 1}, // no length
        {{0, 0, 0}, {8, 0, 0}, 0}, // no time
    };
    for (const Case& k : cases) {
        ecs::Entity e = Actor(k.from.xy());
        int calls = 0;
        for (TypeBezier type : {TypeBezier::n1, TypeBezier::n2}) {
            // The second flight starts at the end of the first, so in the no-time case the curve
            // runs from (8, 0) to (8, 0) and has no length either.
            Fly(e, type, k.to, k.time).callBack = [&] { ++calls; };
            Frames(3);
            EXPECT_EQ(Cached(e), k.to);
            EXPECT_FALSE(std::isnan(ObjectOf(e).position().x));
        }
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(ProcessorMoveBezierTest, ReleasedOrStoppedFlightNeverCallsBack) {
    ecs::Entity released = Actor();
    ecs::Entity stopped = Actor();
    int calls = 0;
    Fly(released, TypeBezier::n1, {100, 0, 0}, 0.5f).callBack = [&] { ++calls; };
    Fly(stopped, TypeBezier::n1, {100, 0, 0}, 0.5f).callBack = [&] { ++calls; };
    // Ten frames are a third of the 0.5 s flight, so both are still under way when they are cut
    // off. The 60 frames that follow would be enough to finish them.
    Frames(10);
    w.release(released);
    w.remove<ComponentMoveBezier>(stopped);
    const Vec3 where = Cached(stopped);
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Cached(stopped), where);
    EXPECT_EQ(ObjectOf(stopped).position(), where.xy());
}

TEST_F(ProcessorMoveBezierTest, ArrivalCallbackCanStartTheNextFlight) {
    ecs::Entity coin = Actor();
    bool second = false;
    // The callback adds the same kind of component to the same entity, so clearing the finished
    // flight must not take the new one with it.
    Fly(coin, TypeBezier::n1, {10, 0, 0}, 0.1f).callBack = [&] {
        Fly(coin, TypeBezier::n1, {10, 20, 0}, 0.1f).callBack = [&] { second = true; };
    };
    Frames(20);
    EXPECT_TRUE(second);
    EXPECT_EQ(ObjectOf(coin).position(), (engine::Vec2{10, 20}));
}

} // namespace
