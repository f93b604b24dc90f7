/*
 * Turns time away into free spins by running down a queue of waits one after another, and refunds
 * a spin according to spinPaid.
 */
#include "economy/Roulette.h"

namespace StaticRoulette {

void AuditSaveRoulette(Roulette& roulette, double offlineSeconds) {
    double remaining = offlineSeconds;
    auto& queue = roulette.listTimeToNewrotation;
    // With waits of 100 and 50 and 120 seconds away, the first ends with 20 left, the second drops
    // to 30, and remaining turns negative, which ends the loop.
    while (remaining > 0 && !queue.empty()) {
        float before = queue.front();
        float after = static_cast<float>(before - remaining);
        if (after <= 0) {
            queue.erase(queue.begin());
            roulette.numFreeRotat(roulette.numFreeRotat() + 1);
        } else {
            queue.front() = after;
        }
        remaining -= before;
    }
}

void GiveBackCutSpin(Roulette& roulette, std::uint64_t& crystals) {
    if (roulette.spinPaid == Roulette::paidCrystals) {
        crystals += static_cast<std::uint64_t>(DataRoulette::costRotatCristal);
    } else if (roulette.spinPaid == Roulette::paidFreeSpin) {
        roulette.numFreeRotat(roulette.numFreeRotat() + 1);
        if (!roulette.listTimeToNewrotation.empty()) roulette.listTimeToNewrotation.pop_back();
    }
    // Cleared so that a second call refunds nothing.
    roulette.spinPaid = Roulette::notPaid;
}

} // namespace StaticRoulette
