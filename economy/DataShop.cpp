/*
 * Fills the shop's four lists with priced entries and sells from them. InitAllShopItemsVersion has
 * to run first, with the region set, since pricing, listing and selling look entries up by list
 * and position. SetItem picks the positions on offer, CurrentPrice prices one, and BuyAndNext runs
 * its action and charges for it. The counters in saveShopBuyItems tie these together: below 1 an
 * item is gone, above 1 the counter multiplies its price. A counter is matched to its item by
 * position alone, so reordering a list hands existing counters to other items.
 */
#include "economy/DataShop.h"

#include <algorithm>
#include <climits>

#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/EconomyLog.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/Ut_Buy.h"
#include "platform/files/Log.h"

namespace {

BigInteger Pow1000(int k) { return StructPriceBigInteger{1, k}.Price(); }

const std::array<BigInteger, 9>& BaseUp0() {
    // The last products pass 64 bits (999000000000000000 × 2300000 is about 2.3 × 10^24), so the
    // left factor is a BigInteger before it is multiplied. Zone z reads index z - 1.
    static const std::array<BigInteger, 9> bases = {BigInteger("500000"),
                                                    BigInteger("500000"),
                                                    BigInteger("750000"),
                                                    BigInteger("25000000"),
                                                    BigInteger("100000000000"),
                                                    BigInteger("1570000000000000"),
                                                    BigInteger("100000000000000000"),
                                                    BigInteger("999000000000000000") * 2300000,
                                                    BigInteger("10000000000000000000") * 34500000};
    return bases;
}

const std::array<BigInteger, 9>& BaseUp1() {
    static const std::array<BigInteger, 9> bases = {BigInteger("2500000000"),
                                                    BigInteger("5000000000"),
                                                    BigInteger("7500000000"),
                                                    BigInteger("10000000000"),
                                                    BigInteger("125000000000"),
                                                    BigInteger("15000000000") * 100,
                                                    BigInteger("157000000000") * 1000,
                                                    BigInteger("678000000000") * 230000000,
                                                    BigInteger("4000000000000") * BigInteger("78900000000")};
    return bases;
}

DataGame& Game() { return *DataGame::Use; }

// A multiplier or counter multiplied by a purchase stops at the largest value it can hold: a game
// record may carry one near it (the load accepts any int), and a signed overflow is no number.
void MultiplyUpToTheLimit(int& value, int by) {
    if (__builtin_mul_overflow(value, by, &value)) value = (value < 0) == (by < 0) ? INT_MAX : INT_MIN;
}
// at throws for a zone missing from the dictionary instead of adding one.
ParamsZoneBuilding& Zone(int z) { return Game().zoneBuildingDict.at(z); }

ShopItem Item(int buyLevelUp, int header, int icon, BigInteger price, int description, std::function<void()> action,
              std::string metrica = {}) {
    return {buyLevelUp, header, icon, std::move(price), description, std::move(action), std::move(metrica)};
}

void InitList0(int r) {
    auto& list = DataShop::list0.get();
    // Emptied first because a new region rebuilds the list; otherwise the old entries would stay
    // in front. Zone z takes positions 3(z - 1) to 3(z - 1) + 2, so zone 2 has 3, 4 and 5.
    list.clear();
    for (int z = 1; z <= DataConstants::zoneCount; ++z) {
        // z is captured by value because the action runs after this loop has ended.
        list.push_back(
            Item(0, 0, z, DataConstants::GetShopPriceAutoHarvest(z, r), 0, [z] { Zone(z).onAutoHarvest = true; }));
        list.push_back(Item(0, 0, z, DataShop::GetShopPrice_BildingUp0(z, r), 3,
                            [z] { MultiplyUpToTheLimit(Zone(z).multiZoneCountMoneyToOneTimeX, 3); }));
        list.push_back(Item(0, 0, z, DataShop::GetShopPrice_BildingUp1(z, r), 3,
                            [z] { MultiplyUpToTheLimit(Zone(z).multiZoneCountMoneyToOneTimeX, 3); }));
    }
    auto zonePrice = [r](int k) { return DataConstants::pricesForZone[r][k].Price(); };
    auto speed = [] { MultiplyUpToTheLimit(Game().multiGlobalMafiosoSpeedX2, 2); };
    auto profit = [] { MultiplyUpToTheLimit(Game().multiGlobalProfitX3, 3); };
    list.push_back(Item(0, 1, 0, 20 * zonePrice(3), 1, speed));
    list.push_back(Item(0, 1, 0, 30 * zonePrice(5), 1, speed));
    list.push_back(Item(0, 1, 0, 40 * zonePrice(6), 1, speed));
    list.push_back(Item(0, 1, 0, 30 * zonePrice(3), 2, profit));
    list.push_back(Item(0, 1, 0, 40 * zonePrice(5), 2, profit));
    list.push_back(Item(0, 1, 0, 50 * zonePrice(6), 2, profit));
}

// List 1: the gangsters' power, then four profit ×3 items, then one income ×3 item a zone.
constexpr int kGangsterList = 1;
constexpr int kFirstGangsterProfit = 1;
constexpr int kGangsterProfits = 4;
// The Kept functions find items by these positions, so they must follow the order in which
// InitList1 pushes. Zone 1 is at 1 + 4 = 5 and zone 9 at 13.
constexpr int kFirstGangsterZone = kFirstGangsterProfit + kGangsterProfits;

void InitList1() {
    auto& list = DataShop::list1.get();
    list.clear();
    list.push_back(Item(0, 3, 18, 10, 5, [] { Game().moneyGangsters.powerMoneyGangsters += 0.02f; }));
    for (int price : {150, 300, 500, 1000})
        list.push_back(Item(0, 1, 0, price, 2, [] { MultiplyUpToTheLimit(Game().multiGlobalProfitX3, 3); }));
    const std::array<int, 9> zonePrices = {15, 30, 50, 75, 100, 150, 200, 250, 300};
    for (int z = 1; z <= 9; ++z)
        list.push_back(Item(0, 0, z, zonePrices[z - 1], 3,
                            [z] { MultiplyUpToTheLimit(Zone(z).multiZoneCountMoneyToOneTimeX, 3); }));
}

void InitList2And3() {
    // Both lists are filled together and no price in them depends on the region, so a filled list
    // 2 means there is nothing to do.
    if (!DataShop::list2->empty()) return;
    auto skip = [](int price, int description, float seconds, const char* metrica) {
        ShopItem item = Item(
            1, 2, 11, price, description, [seconds] { Game().ItemTimeUp(seconds); }, metrica);
        // The action and the preview get the same seconds, so they agree: 14400 s is 4 hours.
        item.timeSkip = seconds;
        return item;
    };
    // A buyLevelUp of 1 multiplies the counter by 1, so the item stays on offer at the same price;
    // 0 takes it off after one sale.
    DataShop::list2 = {
        skip(100, 4, 14400, "multi_shop_buyForCrystals_rewindTime4"),
        skip(300, 6, 86400, "multi_shop_buyForCrystals_rewindTime24"),
        Item(
            1, 4, 19, 350, 7,
            [] { Game().moneyGangsters.ValMoneyGangsters(Game().moneyGangsters.ValMoneyGangsters() + 1000); },
            "multi_shop_buyForCrystals_getGangsters"),
        Item(
            0, 5, 20, 550, 8, [] { Game().shopMultiMoneyX5 += 4; }, "multi_shop_buyForCrystals_MultiMoneyX2"),
        skip(1200, 9, 604800, "multi_shop_buyForCrystals_rewindTime168"),
    };
    // The shop screen pays this one out after the advertisement (crystals and counter).
    DataShop::list3 = {Item(
        1, 6, 21, 6, 10, [] {}, "multi_shop_getCrystals_free")};
}

int Counter(int list, int item) { return Game().saveShopBuyItems.at(list).at(item); }

// A once-only item's counter falls to 0 when it is sold. A table too short to hold the item counts
// as not bought, and a negative item becomes a huge index that fails the same size check.
bool Bought(const std::vector<std::vector<int>>& counters, int item) {
    return std::size_t(kGangsterList) < counters.size() && std::size_t(item) < counters[kGangsterList].size() &&
           counters[kGangsterList][std::size_t(item)] == 0;
}

} // namespace

void DataShop::InitAllShopItemsVersion() {
    const DataRegion& region = *DataRegion::Use;
    files::LogDebug("valueMulti == " + std::to_string(region.valueMulti) +
                    " || indexRegion == " + std::to_string(region.iRegion));
    InitList0(region.iRegion);
    InitList1();
    InitList2And3();
}

BigInteger DataShop::GetShopPrice_BildingUp0(int indexZone, int indexRegion) {
    if (indexZone < 1 || indexZone > 9) return 0;
    // Region 0 is priced as region 1. Zone 1 in region 2 costs 500000 × 2 × Pow1000(2).
    int m = indexRegion != 0 ? indexRegion : 1;
    return BaseUp0()[indexZone - 1] * m * Pow1000(m);
}

BigInteger DataShop::GetShopPrice_BildingUp1(int indexZone, int indexRegion) {
    if (indexZone < 1 || indexZone > 9) return 0;
    // The factor trails the region by one but never drops below 1, while the power takes the
    // region as it is: region 3 gives 2 × Pow1000(3), region 0 gives 1 × Pow1000(0).
    int factor = indexRegion >= 2 ? indexRegion - 1 : 1;
    return BaseUp1()[indexZone - 1] * factor * Pow1000(indexRegion);
}

int DataShop::CurrencyOfList(int list) {
    static constexpr std::array<int, 4> currency = {0, 2, 1, 4};
    return currency.at(list);
}

BigInteger DataShop::CurrentPrice(int list, int item) {
    const ShopItem& entry = allShopItemsVersion->at(list)->at(item);
    int counter = Counter(list, item);
    return counter > 1 ? BigInteger(entry.price * counter) : entry.price;
}

std::vector<int> DataShop::SetItem(int list) {
    const std::vector<ShopItem>& items = *allShopItemsVersion->at(list);
    const DataGame& game = Game();
    std::vector<ItemPrice> offer;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Counter(list, static_cast<int>(i)) < 1) continue;
        if (list == 0) {
            // Here idIcon is read as a zone number; an item whose number is not in the dictionary
            // stays on offer.
            auto zone = game.zoneBuildingDict.find(items[i].idIcon);
            if (zone != game.zoneBuildingDict.end() && !zone->second.onBildingZone) continue;
        }
        offer.push_back({static_cast<int>(i), items[i].price});
    }
    // Equal prices do occur: zones 1 and 2 share the base 500000, and the stable sort keeps zone 1
    // ahead.
    std::stable_sort(offer.begin(), offer.end(),
                     [](const ItemPrice& a, const ItemPrice& b) { return a.price < b.price; });
    std::vector<int> indices;
    for (const ItemPrice& entry : offer) indices.push_back(entry.index);
    return indices;
}

// Each bought profit item contributes a 3, so two give 9 and all four give 81.
int DataShop::KeptProfitX3(const std::vector<std::vector<int>>& counters) {
    int factor = 1;
    for (int item = kFirstGangsterProfit; item < kFirstGangsterZone; ++item)
        if (Bought(counters, item)) factor *= 3;
    return factor;
}

// The test on zone keeps the profit items out: zone 0 would land on position 4, the last of them.
int DataShop::KeptZoneIncomeX(const std::vector<std::vector<int>>& counters, int zone) {
    return zone >= 1 && Bought(counters, kFirstGangsterZone + zone - 1) ? 3 : 1;
}

std::optional<int> DataShopOnButtonLegat::BuyAndNext(int list, int item, OnOffLineAutoSave_Mono& autoSave) {
    // An item no longer on offer (a once-only one bought meanwhile, from another card) is not sold again.
    if (Counter(list, item) < 1) return std::nullopt;
    const BigInteger price = DataShop::CurrentPrice(list, item);
    const int currency = DataShop::CurrencyOfList(list);
    if (!Ut::CanBuy(price, currency)) return std::nullopt;
    // This reference is read again after the action has run, so an action must not rebuild the
    // list that holds its own entry.
    const ShopItem& entry = DataShop::allShopItemsVersion->at(list)->at(item);
    // The effect never changes the currency it is paid in, so paying after it pays the price checked.
    if (entry.action) entry.action();
    Ut::Buy(price, currency);
    int& counter = Game().saveShopBuyItems.at(list).at(item);
    MultiplyUpToTheLimit(counter, entry.buyLevelUp);
    // Told last, when the effect, the payment and the counter are all in place, so a save made
    // from here on holds the whole purchase.
    autoSave.Changed();
    return counter;
}
