#pragma once

#include "economy/BigInteger.h"
#include "platform/engine/Vec2.h"

#include <map>

// What a player sees of a pay-out into the buildings' piles (a time skip, the welcome-back
// pay-out and its doubling), which would otherwise leave every counter still: coins fly from the
// window that paid to each pile that grew, and each pile's sum counts up from what it held.
namespace PilesPaid {

// Each bought zone's pile, by zone.
using Piles = std::map<int, BigInteger>;
Piles Now();

// Shows what has come into the piles since `before`, from the world point `from`. Piles that
// did not grow are left alone; nothing happens outside the level.
void Show(const Piles& before, engine::Vec2 from);

} // namespace PilesPaid
