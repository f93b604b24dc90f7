#include "tests/services/LevelGame.h"

#include "characters/chemist/ChemistOffer.h"
#include "core/EntityObjects.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/input/PointerInput.h"
#include "economy/DataValueUtils.h"
#include "services/ads/MonoAdsOverlay.h"
#include "ui/banners/MonoGo.h"
#include "ui/buttons/MonoButton.h"

#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kBanner = "monoBannerChemist";

class ChemistVisit : public LevelGame {
protected:
    engine::SceneObject& Chemist() { return *game->scene().findByName("Chemist"); }
    bool Shows(size_t child) { return Chemist().script<MonoGo>()->goList.at(child)->activeSelf(); }
    bool Present() { return Shows(1) && Shows(2) && Shows(3) && !Shows(0) && !Shows(4); }

    // A finger on a point of the world, as the window gives it: through the one pointer path to
    // the touch controller and the screen buttons.
    void Tap(engine::Vec2 world) {
        const engine::Vec2 view{world.x / 720, world.y / 1280};
        game->pointer().FeedAtView(present::TouchPhase::Began, view.x, view.y);
        Frame();
        for (int i = 0; i < 4; ++i) {
            game->pointer().FeedAtView(present::TouchPhase::Stationary, view.x, view.y);
            Frame();
        }
        game->pointer().FeedAtView(present::TouchPhase::Ended, view.x, view.y);
        Frame();
        game->pointer().Clear();
    }
    void TapChemist() { Tap(Chemist().position() + Chemist().collider->offset); }
    engine::SceneObject* GrownBanner() {
        engine::SceneObject* b = Shown(kBanner);
        return b && b->localScale == engine::Vec2{1, 1} ? b : nullptr;
    }
    // The next visit's offer text, answered with button `button` (0 watch, 1 close).
    std::string Visit(int button) {
        EXPECT_TRUE(RunUntil([&] { return Present(); }, 120)) << "no visit";
        // A helicopter over him would take the tap (or make him inert): let it pass first.
        EXPECT_TRUE(RunUntil([&] { return Shown("Model Helicopter") == nullptr; }, 30));
        TapChemist();
        EXPECT_TRUE(RunUntil([&] { return GrownBanner() != nullptr; }, 1)) << "no offer";
        Run(0.05); // the buttons are bound a frame after the growth
        engine::SceneObject* banner = GrownBanner();
        if (!banner) return {};
        const std::string offer = banner->find("Header0")->text->text;
        Tap(banner->script<MonoButton>()->buttons.at(size_t(button))->position());
        EXPECT_TRUE(RunUntil([&] { return Shown(kBanner) == nullptr; }, 1));
        return offer;
    }
};

// No visit before the tutorial is over; then he stands by his open van, and from a seeded run his
// offers follow the rule: "+ " and the money text of one cycle of income (15 000 with nothing
// bought) plus at most 30 %, or the super bonus of 50 %, which comes with the fifth to eighth
// offer after the last one. Closing pays nothing; a watched advert pays the offer.
TEST_F(ChemistVisit, OffersFollowTheSuperBonusRuleAndAWatchedAdvertPays) {
    pastTutorial = false;
    StartLevel(AdViewerOutcome::Watched);
    data().popUpLikeOn = true;
    // Normal play after the first purchase; zone 1's cycle is worth far less than the floor.
    zone(1).onBildingZone = true;
    UtilityChief::ChangeStateGame(Tag::GlobalState_None);
    Run(1);
    EXPECT_TRUE(Shows(0) && Shows(4)) << "the closed van in region 0";
    Run(60);
    EXPECT_FALSE(Present()) << "still in the tutorial";

    data().trainingOff = true;
    const BigInteger base = 15000;
    std::set<std::string> plain;
    for (int d = -30; d <= 1; ++d) plain.insert("+ " + DataValueUtils::BigIntToString(ChemistPlainOffer(base, d)));
    const std::string super = "+ " + DataValueUtils::BigIntToString(ChemistSuperBonus(base));
    ASSERT_EQ(plain.count(super), 0u);

    std::vector<int> supersAt;
    int offers = 0;
    while (offers < 12 || supersAt.size() < 2) {
        ASSERT_LT(offers, 30);
        const BigInteger money = data().curMoney;
        const std::string offer = Visit(1);
        ++offers;
        ASSERT_TRUE(offer == super || plain.count(offer)) << offer;
        if (offer == super) supersAt.push_back(offers);
        Run(1);
        EXPECT_EQ(data().curMoney, money) << "closing pays nothing";
        EXPECT_FALSE(Present());
    }
    int last = 0;
    for (int at : supersAt) {
        EXPECT_GE(at - last, 5) << "offer " << at;
        EXPECT_LE(at - last, 8) << "offer " << at;
        last = at;
    }
    EXPECT_LE(offers - last, 7);

    const BigInteger money = data().curMoney;
    const std::string offer = Visit(0);
    ASSERT_TRUE(RunUntil([&] { return Shown(MonoAdsOverlay::kPrefab) != nullptr; }, 1));
    ASSERT_TRUE(RunUntil([&] { return data().curMoney != money; }, 8));
    EXPECT_EQ("+ " + DataValueUtils::BigIntToString(data().curMoney - money), offer);
    EXPECT_TRUE(offer == super || plain.count(offer));
}

} // namespace
