#pragma once

#include "economy/BigInteger.h"

struct DataGame;
struct DataRegion;

// Buying the next region on the world map: a check, then the change, in one place. Only the
// region in state `can` is for sale, for arrCostRegion[index] money.
namespace RegionPurchase {

// Whether region `index` may be bought now with `money`.
bool CanBuy(const DataRegion& region, const BigInteger& money, int index);

// Pays and moves on: the region becomes `enable`, the next one (if any) `can`, iRegion steps up
// and valueMulti becomes arrMultiToProfit[index]. Every bought zone is reset for the new region
// (unbought zones keep their records), and money, the watchman's and the auditor's timers and
// the global multipliers start again; the shop lists are rebuilt. Gangsters and crystals stay.
// Nothing changes (false) when CanBuy says no.
bool Buy(DataRegion& region, DataGame& game, int index);

} // namespace RegionPurchase
