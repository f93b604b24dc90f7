// Every screen of a city past the tutorial, opened as a player opens it, in each language we
// ship: the texts of each fit their boxes and pills, stay on screen, keep clear of each other,
// are not shrunk past reading nor below their column and stand out from what lies under them.
// (The tutorial's balloons and windows are checked in the tutorial's test.)
#include "tests/TextLayout.h"
#include "tests/rewards/RewardsGame.h"

#include "core/EntityObjects.h"
#include "core/ID.h"
#include "core/input/ScreenView.h"
#include "platform/localization/DeviceLanguage.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoGridLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ScreenLayout : public RewardsGame, public ::testing::WithParamInterface<std::string_view> {
protected:
    void Check(const std::string& screen) {
        CheckScreen(game->scene(), "screen-" + std::string(GetParam()) + "-" + screen + ".png");
    }
    // The cards shown on a grid take its places from the first on: none is left empty before the
    // last. The grid's first card, or none.
    engine::SceneObject* ExpectGridWithoutHoles(engine::SceneObject& grid) {
        const MonoGridLayout* layout = grid.script<MonoGridLayout>();
        EXPECT_TRUE(layout);
        if (!layout) return nullptr;
        std::vector<int> places;
        engine::SceneObject* first = nullptr;
        for (size_t i = 0; i < grid.childCount(); ++i) {
            engine::SceneObject* card = grid.child(i);
            if (!card->activeSelf()) continue;
            const int column = int(std::lround(card->localPosition.x / layout->cell.x + float(layout->columns - 1) / 2));
            const int row = int(std::lround(-card->localPosition.y / layout->cell.y));
            places.push_back(row * layout->columns + column);
            if (places.back() == 0) first = card;
        }
        std::sort(places.begin(), places.end());
        for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], int(i)) << "an empty place in the grid";
        return first;
    }
    std::string PathOf(ecs::Entity window) {
        engine::SceneObject* o = EntityObjects::Object(window);
        return o ? o->path() : "?";
    }
};

TEST_P(ScreenLayout, EveryScreenOfTheCityFitsItsTexts) {
    const std::string language(GetParam());
    if (!Shipped(language)) GTEST_SKIP() << "no " << language << ".json yet";
    options.language = language;
    // A city of every zone, money enough for the boss, and an hour away: the welcome-back banner.
    ASSERT_TRUE(SavePastTutorial(options.dataDir, "2026-03-01T07:30:00", [](DataGame& g) {
        for (int zone = 1; zone <= 9; ++zone) {
            g.zoneBuildingDict.at(zone).onBildingZone = true;
            g.zoneBuildingDict.at(zone).levelZone = 25;
        }
        g.curMoney = BigInteger("123456789012345678");
        g.popUpLikeOn = true;
    }));
    pastTutorial = false;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(RunUntil([&] { return Find("monoBannerInputGame/Take") != nullptr; }, 3)) << "the welcome back";
    Seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Check("welcome"));
    ASSERT_NO_FATAL_FAILURE(TapObject("monoBannerInputGame/Take", 1.5));
    ASSERT_NO_FATAL_FAILURE(Check("city"));
    // The traffic of the top street and the pavement: a car sets out every 14 to 32 s.
    for (double t = 0; t < 70; t += 0.2) {
        Seconds(0.2);
        if (engine::SceneObject* car = Find("ChiefWorld/CityLife/Car"); car && car->activeInHierarchy()) {
            ASSERT_NO_FATAL_FAILURE(ExpectNoMoverOverTexts(game->scene(), "the city at " + std::to_string(t) + " s"));
            if (car->position().x > 40 && car->position().x < 240 && std::getenv("TT_SCREENSHOT_DIR")) {
                ASSERT_NO_FATAL_FAILURE(Check("city-car"));
            }
        }
    }

    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonShop", 1));
    for (int tab = 0; tab < 5; ++tab) {
        ASSERT_NO_FATAL_FAILURE(TapObject("ModelShop/Tabs/Tab" + std::to_string(tab), 0.5));
        ASSERT_NO_FATAL_FAILURE(Check("shop-" + std::to_string(tab)));
    }
    // A card bought on a tab goes, and the ones after it move up.
    ASSERT_NO_FATAL_FAILURE(TapObject("ModelShop/Tabs/Tab1", 0.5));
    engine::SceneObject* grid = Find("ModelShop/Shelf/Content/Grid");
    ASSERT_TRUE(grid);
    engine::SceneObject* first = ExpectGridWithoutHoles(*grid);
    ASSERT_TRUE(first && first->find("Body/Buy"));
    const BigInteger money = data().curMoney;
    Tap(ViewOf(*first->find("Body/Buy")), 1);
    ASSERT_LT(data().curMoney, money) << "the first card was not bought";
    EXPECT_FALSE(first->activeSelf());
    ExpectGridWithoutHoles(*grid);
    ASSERT_NO_FATAL_FAILURE(Check("shop-1-bought"));
    ASSERT_NO_FATAL_FAILURE(TapObject("ModelShop/Close", 1));

    ASSERT_NO_FATAL_FAILURE(TapObject("ChiefWorld/ButtonWorld", 1));
    ASSERT_NO_FATAL_FAILURE(Check("map-0"));
    ASSERT_NO_FATAL_FAILURE(TapObject("bannerWorld/Next", 1));
    ASSERT_NO_FATAL_FAILURE(Check("map-1"));
    ASSERT_NO_FATAL_FAILURE(TapObject("bannerWorld/Next", 1));
    ASSERT_NO_FATAL_FAILURE(Check("map-2")); // a price the city cannot pay yet
    ASSERT_NO_FATAL_FAILURE(TapObject("bannerWorld/Close", 1));

    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonDailyReward", 1));
    ASSERT_NO_FATAL_FAILURE(Check("daily"));
    // The day's multiplier claimed: its badge shows on the city as the panel goes.
    ASSERT_NO_FATAL_FAILURE(TapObject(PathOf(ID::entDailyReward) + "/Claim", 0.3));
    ASSERT_NO_FATAL_FAILURE(TapObject(PathOf(ID::entDailyReward) + "/Close", 0.6));
    ASSERT_TRUE(Find("CityCounters/Money/Rate/Badge")->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Check("city-badge"));
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonRoulette", 1));
    ASSERT_NO_FATAL_FAILURE(Check("wheel"));
    // A spin, and the line under the wheel that says what it paid.
    const std::string wheel = PathOf(ID::entityRoulette);
    ASSERT_NO_FATAL_FAILURE(TapObject(wheel + "/Spin", 1));
    ASSERT_TRUE(RunUntil([&] { return Find(wheel + "/Spin")->button->interactable; }, 30)) << "the wheel never stopped";
    ASSERT_NO_FATAL_FAILURE(Check("wheel-won"));
    ASSERT_NO_FATAL_FAILURE(TapObject(wheel + "/Close", 1));

    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonMoneyQuestion", 1));
    ASSERT_NO_FATAL_FAILURE(Check("gangsters"));
    ASSERT_NO_FATAL_FAILURE(TapObject("BannerInfoBoss/Close", 1));

    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonLevelZoneUp", 1));
    ASSERT_NO_FATAL_FAILURE(Check("level-up"));
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonLevelCancel", 1));

    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonSettings", 1));
    ASSERT_NO_FATAL_FAILURE(Check("settings"));
    ASSERT_NO_FATAL_FAILURE(TapObject("ModelSettings/Statistics", 1));
    ASSERT_NO_FATAL_FAILURE(Check("statistics"));
    ASSERT_NO_FATAL_FAILURE(TapObject("ModelStatistics/Close", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonSettings", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("ModelSettings/Transfer", 1));
    ASSERT_NO_FATAL_FAILURE(Check("carry"));
    ASSERT_NO_FATAL_FAILURE(TapObject("ModelSaveTransfer/Close", 1));

    // The boss, who comes by for a city this rich, and his offer.
    ASSERT_TRUE(RunUntil([&] { return Find("Boss") && Find("Boss")->activeInHierarchy(); }, 30)) << "no boss";
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(TapObject("Boss", 1));
    ASSERT_NO_FATAL_FAILURE(Check("boss"));
    ASSERT_NO_FATAL_FAILURE(TapObject("Model BannerStartBoss/Cancel", 1.5));

    // Signing in: our window, then the network's own dialog.
    ASSERT_NO_FATAL_FAILURE(TapObject("Facebook/Button", 1));
    ASSERT_NO_FATAL_FAILURE(Check("sign-in"));
    ASSERT_NO_FATAL_FAILURE(TapObject("bannerFacebook/Accept", 1));
    ASSERT_NO_FATAL_FAILURE(Check("sign-in-dialog"));
    ASSERT_NO_FATAL_FAILURE(TapObject("Social Dialog/Cancel", 1));

    // Friends mode, its first visit explained by a window first.
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonFriends", 1));
    ASSERT_NO_FATAL_FAILURE(Check("friends-info"));
    ASSERT_NO_FATAL_FAILURE(TapObject("monoBannerInfoFriendsInBilding/Close", 1));
    ASSERT_NO_FATAL_FAILURE(Check("friends"));
    // Signed in, a building tapped in friends mode shares the city: the network's dialog.
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonLevelCancel", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("Facebook/Button", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("bannerFacebook/Accept", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("Social Dialog/Accept", 1));
    ASSERT_TRUE(data().FBLoggedInOn) << "not signed in";
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonFriends", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("Building_5", 1));
    ASSERT_TRUE(Find("Social Dialog") && Find("Social Dialog")->activeInHierarchy()) << "no share dialog";
    ASSERT_NO_FATAL_FAILURE(Check("share-dialog"));
    ASSERT_NO_FATAL_FAILURE(TapObject("Social Dialog/Cancel", 1));
}

// The windows a city brings by itself or on a finger's whim: the rating pop-up, the free-levels
// offer of a level the money cannot pay, the no-connection banner when no advert is ready, the
// helicopter's and the chemist's offers, and the boss's closing banner after the hand-over.
TEST_P(ScreenLayout, EveryOfferAndNoticeFitsItsTexts) {
    const std::string language(GetParam());
    if (!Shipped(language)) GTEST_SKIP() << "no " << language << ".json yet";
    options.language = language;
    // Four zones worth a few gangsters, no cash, the rating not yet asked, and no absence.
    ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now, [](DataGame& g) {
        for (int zone = 1; zone <= 4; ++zone) {
            g.zoneBuildingDict.at(zone).onBildingZone = true;
            g.zoneBuildingDict.at(zone).levelZone = 25;
        }
        g.curMoney = 0;
        g.popUpLikeOn = false;
    }));
    pastTutorial = false;
    ASSERT_NO_FATAL_FAILURE(Start(AdViewerOutcome::Unavailable));
    ASSERT_TRUE(RunUntil([&] { return Find("monoBannerPopUpLikeOn/Close") != nullptr; }, 5)) << "no rating";
    Seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Check("rating"));
    ASSERT_NO_FATAL_FAILURE(TapObject("monoBannerPopUpLikeOn/Close", 2.5)); // the city's buttons come back
    ASSERT_NO_FATAL_FAILURE(TapObject("ButtonLevelZoneUp", 1));
    // The level's tablet, under the building.
    ASSERT_TRUE(Find("Building_1"));
    Tap(ViewOf(*Find("Building_1")) + engine::Vec2{0, 40.0f / 1280}, 1);
    ASSERT_TRUE(Find("Model BannerUniversal/Ok")) << "no free-levels offer";
    ASSERT_NO_FATAL_FAILURE(Check("level-up-offer"));
    ASSERT_NO_FATAL_FAILURE(TapObject("Model BannerUniversal/Ok", 1));
    ASSERT_TRUE(RunUntil([&] { return Find("monoBannerInternetError/Close") != nullptr; }, 2)) << "no notice";
    Seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Check("no-connection"));
    ASSERT_NO_FATAL_FAILURE(TapObject("monoBannerInternetError/Close", 1));
    if (Find("ButtonLevelCancel") && Find("ButtonLevelCancel")->activeInHierarchy()) {
        ASSERT_NO_FATAL_FAILURE(TapObject("ButtonLevelCancel", 1));
    }

    // The helicopter, tapped where it is once it flies well inside the view.
    ASSERT_TRUE(RunUntil(
        [&] {
            engine::SceneObject* heli = Find("Model Helicopter");
            engine::SceneObject* picture = Find("Model Helicopter/Picture");
            if (!heli || !picture || !picture->activeInHierarchy()) return false;
            const engine::Vec2 at = ViewOf(*heli);
            return at.x > 0.25f && at.x < 0.75f && at.y > 0.25f && at.y < 0.75f;
        },
        240))
        << "no helicopter";
    Tap(ViewOf(*Find("Model Helicopter")), 1);
    ASSERT_TRUE(Find("Model BannerUniversal/Cancel")) << "no helicopter's offer";
    ASSERT_NO_FATAL_FAILURE(Check("helicopter"));
    ASSERT_NO_FATAL_FAILURE(TapObject("Model BannerUniversal/Cancel", 1));

    // The chemist, once he stands by his open van and no helicopter flies over him.
    engine::SceneObject* chemist = game->scene().findByName("Chemist");
    ASSERT_TRUE(chemist && chemist->collider && chemist->script<MonoGo>());
    const auto shows = [&](size_t child) { return chemist->script<MonoGo>()->goList.at(child)->activeSelf(); };
    ASSERT_TRUE(RunUntil([&] { return shows(1) && shows(2) && shows(3) && !shows(0) && !shows(4); }, 240))
        << "no chemist";
    ASSERT_TRUE(RunUntil([&] { return !Find("Model Helicopter") || !Find("Model Helicopter")->activeInHierarchy(); }, 60));
    Tap(ScreenView::Current().worldToView(chemist->position() + chemist->collider->offset), 1);
    ASSERT_TRUE(Find("monoBannerChemist/Close")) << "no chemist's offer";
    ASSERT_NO_FATAL_FAILURE(Check("chemist"));
    ASSERT_NO_FATAL_FAILURE(TapObject("monoBannerChemist/Close", 1));

    // The boss's hand-over: three taps on each building, then his closing banner.
    ASSERT_TRUE(RunUntil([&] { return Find("Boss") && Find("Boss")->activeInHierarchy(); }, 30)) << "no boss";
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(TapObject("Boss", 1));
    ASSERT_NO_FATAL_FAILURE(TapObject("Model BannerStartBoss/Ok", 1.5));
    for (int zone = 1; zone <= 4; ++zone)
        for (int tap = 0; tap < 3; ++tap) ASSERT_NO_FATAL_FAILURE(TapObject("Building_" + std::to_string(zone), 0.5));
    ASSERT_TRUE(RunUntil([&] { return Find("Model BannerStartBoss/Header5") != nullptr; }, 5)) << "no closing banner";
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(Check("gang-grows"));
    ASSERT_NO_FATAL_FAILURE(TapObject("Model BannerStartBoss/Ok", 1.5));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayout, ::testing::ValuesIn(loc::kDeviceLanguages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
