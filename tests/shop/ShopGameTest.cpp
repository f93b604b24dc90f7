#include "tests/rewards/RewardsGame.h"

#include "core/IDForTraining.h"
#include "core/Tag.h"
#include "economy/DataShop.h"
#include "shop/ComponentShop.h"
#include "shop/ModelShopActor.h"
#include "shop/MonoBookmarkObserver.h"
#include "shop/ShopItemMono.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// The shop played through the pointer path, at the view points where the scene shows its
// buttons (as a dump gives them).
class ShopGame : public RewardsGame {
protected:
    void Open(const std::string& button = "ButtonShop") {
        TapObject(button, 0.6);
        ASSERT_TRUE(GameWorld().exists(ID::entityShop));
    }
    engine::SceneObject* Panel() { return EntityObjects::Object(ID::entityShop); }
    ComponentShop& Shop() { return *GameWorld().get<ComponentShop>(ID::entityShop); }
    // The item views on the shelf, shown or not.
    std::vector<ShopItemMono*> Views() {
        std::vector<ShopItemMono*> views;
        for (ecs::Entity item : Shop().entsItems)
            if (engine::SceneObject* o = EntityObjects::Object(item)) views.push_back(o->script<ShopItemMono>());
        return views;
    }
    std::pair<int, int> Shown(ShopItemMono* view) { return {view->tListItems, view->indexItem}; }
    engine::SceneObject& Part(ShopItemMono* view, const std::string& path) { return *view->object().find(path); }
    bool BuyInteractable(ShopItemMono* view) { return Part(view, "Body/Buy").button->interactable; }
    void TapBuy(ShopItemMono* view, double after = 0.5) { Tap(ViewOf(Part(view, "Body/Buy")), after); }
    void TapTab(int tab) { TapObject("ModelShop/Tabs/Tab" + std::to_string(tab), 0.5); }
    float ContentHeight() { return Panel()->script<ModelShopActor>()->ContentHeight(); }
    bool TabSelected(int tab) {
        return Panel()->find("Tabs/Tab" + std::to_string(tab))->script<MonoBookmarkObserver>()->onButton();
    }
};

// Zone 1 built, nothing bought: tab 0 holds zone 1's auto-harvest, the 10-gangster power and the
// 4-hour skip, the first at the place the tutorial points at, on a content of 1 250. The buy
// button turns interactable the moment the money reaches the price, with the panel open; buying
// pays, applies and rebuilds tab 0 with the next cheapest money item.
TEST_F(ShopGame, TabZeroOffersTheCheapestOfEachListAndIsRebuiltAfterAPurchase) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    data().curMoney = 999;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(ID::keyStateGame, Tag::GlobalState_OffAllBeh);
    EXPECT_TRUE(TabSelected(0));
    std::vector<ShopItemMono*> views = Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(Shown(views[0]), std::make_pair(0, 0));
    EXPECT_EQ(Shown(views[1]), std::make_pair(1, 0));
    EXPECT_EQ(Shown(views[2]), std::make_pair(2, 0));
    EXPECT_EQ(Part(views[0], "Body/Price").text->text, "1<size=70%>K");
    EXPECT_EQ(Part(views[1], "Body/Price").text->text, "10<size=70%>");
    EXPECT_EQ(Part(views[2], "Body/Price").text->text, "100<size=70%>");
    EXPECT_TRUE(Part(views[0], "Body/Headers/H0").text->enabled);
    const engine::Vec2 first = ViewOf(views[0]->object());
    EXPECT_NEAR(first.x, 0.3, 0.005);
    EXPECT_NEAR(first.y, 0.46, 0.005);
    EXPECT_EQ(ContentHeight(), 1250);

    EXPECT_FALSE(BuyInteractable(views[0]));
    EXPECT_FALSE(BuyInteractable(views[1])) << "no gangsters";
    EXPECT_TRUE(BuyInteractable(views[2])) << "150 crystals";
    TapBuy(views[0], 0.1);
    EXPECT_EQ(data().curMoney, 999) << "a button that cannot be pressed buys nothing";
    data().curMoney = 1000;
    Seconds(2.0 / 60);
    EXPECT_TRUE(BuyInteractable(views[0]));

    TapBuy(views[0]);
    EXPECT_EQ(data().curMoney, 0);
    EXPECT_TRUE(data().zoneBuildingDict.at(1).onAutoHarvest);
    EXPECT_EQ(data().saveShopBuyItems[0][0], 0);
    views = Views();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(Shown(views[0]).first, 0);
    EXPECT_NE(Shown(views[0]).second, 0) << "the next cheapest money item";
    EXPECT_EQ(Shown(views[0]).second, DataShop::SetItem(0).front());
    EXPECT_EQ(ContentHeight(), 1250);

    TapObject("ModelShop/Close", 0.5);
    EXPECT_FALSE(GameWorld().exists(ID::entityShop));
    EXPECT_NE(ID::keyStateGame, Tag::GlobalState_OffAllBeh);
}

// Tab 3, the crystal boosts: a purchase hides the bought view, even the repeatable 4-hour skip,
// which stays on offer at its price; the others stay.
TEST_F(ShopGame, OtherTabsHideTheBoughtViewEvenARepeatableOne) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    ASSERT_NO_FATAL_FAILURE(Open());
    TapTab(3);
    EXPECT_TRUE(TabSelected(3));
    EXPECT_FALSE(TabSelected(0));
    std::vector<ShopItemMono*> views = Views();
    ASSERT_EQ(views.size(), 5u);
    EXPECT_EQ(ContentHeight(), 1750);
    ASSERT_EQ(Shown(views[0]), std::make_pair(2, 0));
    TapBuy(views[0]);
    EXPECT_EQ(data().curCrystal, 50u);
    EXPECT_EQ(data().saveShopBuyItems[2][0], 1);
    EXPECT_FALSE(views[0]->object().activeSelf());
    EXPECT_EQ(Views().size(), 5u);
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(views[i]->object().activeSelf());
    TapTab(0);
    EXPECT_EQ(Shown(Views()[2]), std::make_pair(2, 0)) << "still the cheapest crystal item";
}

// A tab of ten: list 0 with four zones built offers 18 items; ten are shown on a content of
// 2 750, and a drag up the shelf scrolls it; one that begins on a buy button buys nothing.
TEST_F(ShopGame, ATabOfTenSizesTheContentAndTheShelfScrolls) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    data().popUpLikeOn = true; // zone 4 would bring the rating pop-up over the shop
    for (int z = 2; z <= 4; ++z) data().zoneBuildingDict.at(z).onBildingZone = true;
    ASSERT_NO_FATAL_FAILURE(Open());
    TapTab(1);
    ASSERT_EQ(Views().size(), 10u);
    EXPECT_EQ(ContentHeight(), 2750);
    engine::SceneObject* content = Panel()->find("Shelf/Content");
    const float top = content->position().y;
    game->pointer().FeedAtView(present::TouchPhase::Began, 0.5f, 0.3f);
    game->frame(kDt);
    for (int i = 1; i <= 10; ++i) {
        game->pointer().FeedAtView(present::TouchPhase::Moved, 0.5f, 0.3f + 0.02f * float(i));
        game->frame(kDt);
    }
    game->pointer().FeedAtView(present::TouchPhase::Ended, 0.5f, 0.5f);
    game->frame(kDt);
    EXPECT_NEAR(content->position().y - top, 0.2f * 1280, 1.0f) << "the content follows the finger";

    data().curMoney = BigInteger("1000000000000000000000");
    const BigInteger money = data().curMoney;
    ShopItemMono* view = Views()[2]; // the second row, in the window after the drag
    Seconds(0.1);
    ASSERT_TRUE(BuyInteractable(view));
    const engine::Vec2 buy = ViewOf(Part(view, "Body/Buy"));
    game->pointer().FeedAtView(present::TouchPhase::Began, buy.x, buy.y);
    game->frame(kDt);
    for (int i = 1; i <= 6; ++i) {
        game->pointer().FeedAtView(present::TouchPhase::Moved, buy.x, buy.y + 0.01f * float(i));
        game->frame(kDt);
    }
    const engine::Vec2 now = ViewOf(Part(view, "Body/Buy"));
    game->pointer().FeedAtView(present::TouchPhase::Ended, now.x, now.y);
    game->frame(kDt);
    Seconds(0.3);
    EXPECT_EQ(data().curMoney, money) << "the drag ended on the button it began on, which moved with it";
    EXPECT_EQ(Views().size(), 10u);
    TapBuy(view);
    EXPECT_LT(data().curMoney, money) << "a tap still buys";
}

// The crystal button opens the free-crystal tab: 5 / 5; a watched advert pays 10 crystals and
// closes the shop; after the fifth use the tab is empty.
TEST_F(ShopGame, TheCrystalButtonOpensFreeCrystalsForFiveAdverts) {
    ASSERT_NO_FATAL_FAILURE(Start(AdViewerOutcome::Watched));
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    ASSERT_NO_FATAL_FAILURE(Open("ButtonShopMoney"));
    Seconds(0.3);
    EXPECT_TRUE(TabSelected(4));
    EXPECT_FALSE(TabSelected(0));
    std::vector<ShopItemMono*> views = Views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(Shown(views[0]), std::make_pair(3, 0));
    EXPECT_EQ(Part(views[0], "Body/Price").text->text, "5 / 5");
    EXPECT_TRUE(Part(views[0], "Body/Buy/AdLabel").text->enabled);
    const std::uint64_t crystals = data().curCrystal;
    TapBuy(views[0], 0.1);
    ASSERT_TRUE(RunUntil([this, crystals] { return data().curCrystal == crystals + 10; }, 40));
    EXPECT_FALSE(GameWorld().exists(ID::entityShop));
    EXPECT_EQ(data().saveShopBuyItems[3][0], 2);

    data().saveShopBuyItems[3][0] = 5; // four uses so far
    ASSERT_TRUE(RunUntil([] { return ID::keyStateGame == Tag::GlobalState_None; }, 10));
    Seconds(2.5); // the next advert loads
    ASSERT_NO_FATAL_FAILURE(Open("ButtonShopMoney"));
    Seconds(0.3);
    ASSERT_EQ(Views().size(), 1u);
    EXPECT_EQ(Part(Views()[0], "Body/Price").text->text, "1 / 5");
    TapBuy(Views()[0], 0.1);
    ASSERT_TRUE(RunUntil([this] { return data().saveShopBuyItems[3][0] == -1; }, 40));
    ASSERT_TRUE(RunUntil([] { return ID::keyStateGame == Tag::GlobalState_None; }, 10));
    Seconds(2.5); // the next advert loads
    ASSERT_NO_FATAL_FAILURE(Open("ButtonShopMoney"));
    Seconds(0.3);
    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(ContentHeight(), 750);
}

// No main-screen button, nor the label under it, covers another button or a caption of the city
// (each caption a text fitted to its box): a tap there would reach both, and a caption under a
// button cannot be read.
void ExpectButtonsClearOf(const engine::Scene& scene, const std::vector<std::string>& captions) {
    using Box = std::array<float, 4>;
    auto box = [](const engine::SceneObject& o, engine::Vec2 size) {
        const engine::Vec2 at = o.position();
        return Box{at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2};
    };
    auto boxOf = [&box](const engine::SceneObject& o) {
        if (o.text) return box(o, {o.text->box.x, float(o.text->fontSize)});
        return box(o, o.image ? o.image->size : o.sprite->size);
    };
    auto apart = [](const Box& a, const Box& b) {
        return a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
    };
    auto shown = [&scene](const std::string& path) {
        const engine::SceneObject* o = scene.find(path);
        return o && o->activeInHierarchy() ? o : nullptr;
    };
    const std::vector<std::string> buttons{
        "ChiefWorld/ButtonWorld", "ButtonMoneyQuestion", "ButtonDailyReward", "ButtonRoulette", "ButtonLevelZoneUp",
        "ButtonSettings",         "ButtonShop",          "ButtonShopMoney",   "ButtonFriends",  "ButtonLevelCancel"};
    for (const std::string& caption : captions)
        if (const engine::SceneObject* o = shown(caption)) {
            EXPECT_TRUE(o->text && o->text->box.x > 0 && o->text->autoSize) << caption << " may outgrow its box";
        }
    for (const std::string& mine : buttons) {
        const engine::SceneObject* a = shown(mine);
        if (!a) continue;
        const engine::SceneObject* label = a->find("Label");
        std::vector<std::string> others = buttons;
        others.insert(others.end(), captions.begin(), captions.end());
        for (const std::string& other : others) {
            const engine::SceneObject* b = shown(other);
            if (mine == other || !b) continue;
            EXPECT_TRUE(apart(boxOf(*a), boxOf(*b))) << mine << " overlaps " << other;
            if (label && label->text) {
                EXPECT_TRUE(apart(boxOf(*label), boxOf(*b))) << mine << "'s label overlaps " << other;
            }
        }
    }
}

// The shop button stands where the tutorial points, clear of the other buttons and captions;
// level-up mode brings its back button down by the watchman's caption.
TEST_F(ShopGame, TheMainScreenButtonsAndLabelsStandClearOfEachOther) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    const engine::Vec2 shop = ViewOf(*Find("ButtonShop"));
    EXPECT_NEAR(shop.x, 0.87, 0.001);
    EXPECT_NEAR(shop.y, 0.86, 0.001);
    {
        SCOPED_TRACE("main screen");
        ExpectButtonsClearOf(game->scene(), {"Watchman/TabletCaption"});
    }
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonLevelZoneUp", 1));
    ASSERT_TRUE(Find("ButtonLevelCancel") && Find("ButtonLevelCancel")->activeInHierarchy());
    SCOPED_TRACE("level-up mode");
    ExpectButtonsClearOf(game->scene(), {"Watchman/TabletCaption"});
}

// A late city in Russian, whose money texts are the longest: every lot's waiting sum stays clear
// of the button column beside the right-hand lots, the shop's above all.
TEST_F(ShopGame, TheWaitingSumsOfALateCityStandClearOfTheButtons) {
    options.language = "Russian";
    ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now, [](DataGame& g) {
        for (auto& [zone, record] : g.zoneBuildingDict) {
            record.onBildingZone = true;
            record.coinAccrued = BigInteger("999990000000000000");
        }
    }));
    pastTutorial = false; // the city above is the saved game
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<std::string> sums;
    for (int zone = 1; zone <= 9; ++zone) {
        const std::string path = "Building_" + std::to_string(zone) + "/OnWork/CoinNumber";
        ASSERT_TRUE(Find(path) && Find(path)->activeInHierarchy()) << path;
        sums.push_back(path);
    }
    ASSERT_TRUE(Find("ButtonShop")->activeInHierarchy());
    ExpectButtonsClearOf(game->scene(), sums);
}

} // namespace
