/*
 * Checks and carries out a region purchase: Buy asks CanBuy first, so a refusal leaves both
 * records untouched, then takes the price and moves the region states on before the city and its
 * zones are reset.
 */
#include "economy/RegionPurchase.h"

#include "economy/CityReset.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataShop.h"
#include "economy/ZoneEconomy.h"

namespace RegionPurchase {

bool CanBuy(const DataRegion& region, const BigInteger& money, int index) {
    // Negative indexes are refused before the casts to size_t, and a state list shorter than the
    // region table is not read past its end.
    if (index < 0 || index >= DataConstants::regionCount || index >= int(region.listStateRegion.size())) return false;
    if (region.listStateRegion[std::size_t(index)] != StateRegion::can) return false;
    return money >= DataConstants::arrCostRegion[std::size_t(index)].Price();
}

bool Buy(DataRegion& region, DataGame& game, int index) {
    if (!CanBuy(region, game.curMoney, index)) return false;
    const auto i = std::size_t(index);
    game.curMoney -= DataConstants::arrCostRegion[i].Price();
    region.valueMulti = DataConstants::arrMultiToProfit[i];
    region.listStateRegion[i] = StateRegion::enable;
    if (i + 1 < region.listStateRegion.size()) region.listStateRegion[i + 1] = StateRegion::can;
    // Raised before the loop below, which hands the new iRegion to each zone's Reset.
    region.iRegion += 1;

    CityReset(game);
    // Every zone, bought or not, starts the new region on its first level price.
    for (auto& [zone, record] : game.zoneBuildingDict)
        ZoneEconomy::Reset(record, zone, region.iRegion, DataShop::KeptZoneIncomeX(game.saveShopBuyItems, zone));
    return true;
}

} // namespace RegionPurchase
