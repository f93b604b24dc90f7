#pragma once

#include <cstdint>

#include "platform/session/Session.h"

// xorshift32 with bit-exact draws: each draw takes the current state as its raw value, then
// steps the state once (x ^= x << 13; x ^= x >> 17; x ^= x << 5). State 0 would stay 0, so
// seeds are never 0.
class Xorshift32 {
public:
    explicit Xorshift32(uint32_t state = 1) : state_(state) {}
    uint32_t state() const { return state_; }
    void SetState(uint32_t state) { state_ = state; }
    static uint32_t Step(uint32_t x) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }

    uint32_t NextRaw() {
        uint32_t v = state_;
        state_ = Step(state_);
        return v;
    }
    // [0, 1): the upper 23 bits as the mantissa of a float in [1, 2), minus 1.
    float NextFloat();
    // a + (b - a) * u
    float NextFloat(float a, float b);
    // [a, b): a + floor(v * (b - a) / 2^32)
    int NextInt(int a, int b);
    // A yes/no draw from one bit of the raw value (the caller's rule says which bit).
    bool NextBit(int bit) { return (NextRaw() >> bit) & 1u; }

private:
    uint32_t state_;
};

// The session's shared generator, drawn from like the generator itself.
struct SessionRandom {
    struct Record {
        Xorshift32 rnd{1};
    };
    Xorshift32& get() const { return Session::Current().Get<Record>().rnd; }
    operator Xorshift32&() const { return get(); }
    uint32_t state() const { return get().state(); }
    void SetState(uint32_t state) const { get().SetState(state); }
    uint32_t NextRaw() const { return get().NextRaw(); }
    float NextFloat() const { return get().NextFloat(); }
    float NextFloat(float a, float b) const { return get().NextFloat(a, b); }
    int NextInt(int a, int b) const { return get().NextInt(a, b); }
    bool NextBit(int bit) const { return get().NextBit(bit); }
};

struct Rand {
    // The shared generator, reseeded at every level start.
    static constexpr SessionRandom rnd{};
    // Level-start seeding: the engine's random integer in [1, 9999] as the state, then one step.
    static void Seed(uint32_t engineRandom) { rnd.SetState(Xorshift32::Step(engineRandom)); }
};
