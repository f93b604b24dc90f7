#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/BigInteger.h"
#include "platform/session/SessionAccess.h"

class OnOffLineAutoSave_Mono;

// One catalogue entry of the shop.
struct ShopItem {
    int buyLevelUp = 0; // 1: can be bought again; 0: once
    int txt_shopHeader = 0;
    int idIcon = 0; // for list 0's per-zone items also the zone number
    BigInteger price;
    int txt_shopDes = 0;
    std::function<void()> action;
    std::string metrica; // analytics multi-event on purchase, may be empty
    float timeSkip = 0;  // the seconds its action skips (a time machine), else 0: what its preview shows
};

struct ItemPrice {
    int index;
    BigInteger price;
};

// The shop catalogue: list 0 money upgrades of the current region, list 1 gangster upgrades,
// list 2 crystal boosts, list 3 free crystals. The availability counters live in
// DataGame::saveShopBuyItems, parallel to allShopItemsVersion.
struct DataShop {
    // The lists behind the names below, one set per session (list 0 is the region's).
    struct Record {
        std::vector<ShopItem> list0, list1, list2, list3;
        std::array<const std::vector<ShopItem>*, 4> allShopItemsVersion = {&list0, &list1, &list2, &list3};
    };
    static constexpr SessionField<&Record::list0> list0{};
    static constexpr SessionField<&Record::list1> list1{};
    static constexpr SessionField<&Record::list2> list2{};
    static constexpr SessionField<&Record::list3> list3{};
    static constexpr SessionField<&Record::allShopItemsVersion> allShopItemsVersion{};

    // Rebuilds lists 0 and 1 for the current region; lists 2 and 3 are built once.
    static void InitAllShopItemsVersion();

    static BigInteger GetShopPrice_BildingUp0(int indexZone, int indexRegion);
    static BigInteger GetShopPrice_BildingUp1(int indexZone, int indexRegion);

    // The currency of a list's items: 0 money, 2 gangsters, 1 crystals, 4 rewarded advertisement.
    static int CurrencyOfList(int list);
    // Base price × counter when the counter is above 1, else the base price.
    static BigInteger CurrentPrice(int list, int item);
    // Indices of the items on offer, by base price, lowest first (catalogue order on ties). In list
    // 0 the items of a zone whose building is not built are left out.
    static std::vector<int> SetItem(int list);

    // What the gangster upgrades marked bought in `counters` still give after a hand-over or a
    // new region has set the multipliers back: they were paid in gangsters, which stay, and are
    // never offered again. The global profit factor, and one zone's income factor.
    static int KeptProfitX3(const std::vector<std::vector<int>>& counters);
    static int KeptZoneIncomeX(const std::vector<std::vector<int>>& counters, int zone);
};

namespace DataShopOnButtonLegat {
// The purchase of one item, checked before anything changes: when it is still on offer (its
// counter at least 1) and its current price can be paid in its list's currency, runs its effect,
// pays, marks a once-only item bought and marks the game changed for the saver, and
// answers the new counter. A price that cannot be paid is refused: nothing changes, nothing is
// saved, and the answer is empty; so is an item no longer on offer.
std::optional<int> BuyAndNext(int list, int item, OnOffLineAutoSave_Mono& autoSave);
} // namespace DataShopOnButtonLegat
