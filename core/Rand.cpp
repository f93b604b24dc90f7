#include "core/Rand.h"

#include <cstring>

float Xorshift32::NextFloat() {
    uint32_t bits = 0x3F800000u | (NextRaw() >> 9);
    float unit;
    std::memcpy(&unit, &bits, sizeof unit); // std::bit_cast, which the browser's standard library lacks
    return unit - 1.0f;
}

float Xorshift32::NextFloat(float a, float b) { return a + (b - a) * NextFloat(); }

int Xorshift32::NextInt(int a, int b) {
    uint64_t v = NextRaw();
    int64_t span = int64_t(b) - int64_t(a);
    // Arithmetic shift floors a negative span's product as well.
    return int(int64_t(a) + ((int64_t(v) * span) >> 32));
}
