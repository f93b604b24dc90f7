#pragma once
#include <cstdint>
#include <vector>

// Roulette constants.
struct DataRoulette {
    static constexpr float roulette_time = 3600.0f;
    static constexpr int numFreeRotatMaxDefault = 3;
    static constexpr double costRotatCristal = 10.0;
};

// The roulette's free spins and the queue of timers that bring used spins back (oldest first;
// only the first counts down).
struct Roulette {
    std::vector<float> listTimeToNewrotation;
    // What paid for the spin the wheel is making: set when it is paid, cleared when its prize
    // is. Still set at a start, it is a spin the quit cut off, and it is given back.
    enum SpinPaid : int { notPaid = 0, paidCrystals = 1, paidFreeSpin = 2 };
    int spinPaid = notPaid;

    int numFreeRotat() const { return freeRotat; }
    void numFreeRotat(int value) { freeRotat = value < 0 ? 0 : value; }

    bool operator==(const Roulette&) const = default;

private:
    int freeRotat = DataRoulette::numFreeRotatMaxDefault;
};

namespace StaticRoulette {
// Runs the queue down by an absence: expired entries give their spin back, the rest of the
// absence goes on to the next entry. A non-positive absence changes nothing.
void AuditSaveRoulette(Roulette& roulette, double offlineSeconds);
// A spin paid for and never finished gets its price back: the crystals, or the free spin and
// the hour it started.
void GiveBackCutSpin(Roulette& roulette, std::uint64_t& crystals);
} // namespace StaticRoulette
