#pragma once

#include "economy/BigInteger.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"
#include "platform/ecs/Watchers.h"
#include "platform/engine/Script.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class MonoButtonTrue;
class MonoPng;
class MonoTxt;

// One item view on the shop's shelf ("ShopItemMono", on the root of "mono itemShop"; fields
// "button" (the buy button, a MonoButtonTrue), "adLabel" (the button's label for the
// free-crystal item) and "preview" (what a time skip would pay now, shown before buying it)). Its picture group's
// images are the currency icons by currency index, its big images the item icons by idIcon; its text block holds the
// headers and descriptions by the catalogue's text indexes and okeys[0], the price.
//
// The creator assigns the fields right after creating the view; it shows them from the next
// routine pass on. The free-crystal item (list 3, item 0) asks for a rewarded advert; any other
// item shows its price, keeps its buy button interactable exactly while the price can be paid,
// and buys through DataShopOnButtonLegat::BuyAndNext.
class ShopItemMono : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onDestroy() override;

    int tListItems = 0;
    int tMoney = 0;
    std::vector<int> indexs;
    int indexItem = 0;
    BigInteger curPriceItem;
    ecs::Entity cShop; // the panel whose ComponentShop owns this view

    MonoTxt* monoTxt = nullptr;
    MonoPng* monoPng = nullptr;
    MonoButtonTrue* monoButton = nullptr;
    engine::SceneObject* adLabel = nullptr;

private:
    void Begin();
    void SetUpFreeCrystals();
    void ShowItem();
    void Purchase();
    void HideAll();
    void Unwatch();

    engine::SceneObject* button_ = nullptr;
    engine::SceneObject* preview_ = nullptr;
    ecs::RoutineHandle begin_;
    std::optional<ecs::WatcherId> indexWatcher_, balanceWatcher_;
};
