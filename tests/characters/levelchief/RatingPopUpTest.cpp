#include "tests/TextLayout.h"
#include "tests/services/LevelGame.h"

#include "platform/localization/DeviceLanguage.h"

#include "core/Tag.h"
#include "core/UtilityChief.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kRating = "monoBannerPopUpLikeOn";
constexpr const char* kCursor = "Model Cursor";

// The rating pop-up of a player past the tutorial who has just bought zone 4.
class RatingPopUp : public LevelGame {
protected:
    void SetUp() override {
        StartLevel();
        data().trainingOff = true;
        data().popUpLikeOn = false;
        zone(4).onBildingZone = true;
        UtilityChief::ChangeStateGame(Tag::GlobalState_None); // as the purchase leaves it
        ASSERT_TRUE(RunUntil([&] { return Grown() != nullptr; }, 3));
        Run(0.1); // the cursor and the close button come a frame after the growth
        ASSERT_NE(Shown(kCursor), nullptr);
        ASSERT_EQ(ID::keyStateGame, Tag::GlobalState_OffAllBeh);
    }

    engine::SceneObject* Grown() {
        engine::SceneObject* b = Shown(kRating);
        return b && b->localScale == engine::Vec2{1, 1} ? b : nullptr;
    }
    // The main camera shows the 720 x 1280 city from the origin.
    static engine::Vec2 View(engine::Vec2 world) { return {world.x / 720, world.y / 1280}; }

    engine::Vec2 At(const char* part) {
        engine::SceneObject* banner = Shown(kRating);
        EXPECT_NE(banner, nullptr);
        return banner ? banner->find(part)->position() : engine::Vec2{};
    }
    engine::Vec2 Gap() { return (At("LeftZone") + At("RightZone")) * 0.5f; }

    // A finger through the game's pointer: down at the first world point, dragged through the
    // others, a moment still at the last, lifted there. One point is a plain tap.
    void Touch(std::vector<engine::Vec2> path) {
        auto feed = [&](present::TouchPhase phase, engine::Vec2 world) {
            const engine::Vec2 v = View(world);
            game->pointer().FeedAtView(phase, v.x, v.y);
            Frame();
        };
        feed(present::TouchPhase::Began, path[0]);
        for (size_t leg = 1; leg < path.size(); ++leg)
            for (int i = 1; i <= 12; ++i)
                feed(present::TouchPhase::Moved, path[leg - 1] + (path[leg] - path[leg - 1]) * (i / 12.0f));
        for (int i = 0; i < 3; ++i) feed(present::TouchPhase::Stationary, path.back());
        feed(present::TouchPhase::Ended, path.back());
        game->pointer().Clear();
    }
    // The finger goes down on the banner's text and drags onto the zone.
    void DragInto(const char* zoneName) { Touch({At("DescriptionSmall0"), At(zoneName)}); }

    std::vector<std::string>& Opened() { return dynamic_cast<engine::RecordingAddressOpener&>(game->opener()).opened; }
    // The rating events the social network was sent.
    int RateEvents() {
        int n = 0;
        std::ifstream journal(dir / "data" / "analytics.jsonl");
        for (std::string line; std::getline(journal, line);)
            n += line.find("\"facebook\"") != std::string::npos && line.find("\"fb_mobile_rate\"") != std::string::npos;
        return n;
    }
};

// A tap on the stars rates five: the banner goes at once, the store page from the settings opens a
// moment later, then the cursor goes and play resumes. The pop-up never comes back.
TEST_F(RatingPopUp, ATapOnTheStarsOpensTheStorePageAndCloses) {
    Touch({At("RightZone")});
    EXPECT_EQ(Shown(kRating), nullptr);
    Run(0.2);
    EXPECT_EQ(Opened(), (std::vector<std::string>{game->settings().text("addresses.storePage")}));
    Run(0.4);
    EXPECT_EQ(Shown(kCursor), nullptr);
    EXPECT_NE(ID::keyStateGame, Tag::GlobalState_OffAllBeh) << "play resumes";
    EXPECT_TRUE(data().popUpLikeOn);
    Run(1);
    EXPECT_EQ(Shown(kRating), nullptr);
    EXPECT_EQ(Opened().size(), 1u);
}

// A tap on the other zone asks what bugs the player and the banner stays open with both zones off,
// so a later drag to the right opens nothing; the close button ends it without a rating, and a
// double tap on it closes it once: one event.
TEST_F(RatingPopUp, ATapOnTheLowZoneAsksWhatIsWrongAndOnlyCloseEndsIt) {
    Touch({At("LeftZone")});
    Run(0.6);
    engine::SceneObject* banner = Grown();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->find("DescriptionSmall0")->text->text,
              GameLocalization().translate("txt_BannerPopUpLike_badRating"));
    EXPECT_FALSE(banner->find("LeftZone")->collider->enabled);
    EXPECT_FALSE(banner->find("RightZone")->collider->enabled);
    EXPECT_EQ(Shown(kCursor), nullptr);
    EXPECT_EQ(ID::keyStateGame, Tag::GlobalState_OffAllBeh);

    DragInto("RightZone");
    Run(0.6);
    ASSERT_NE(Grown(), nullptr);
    EXPECT_TRUE(Opened().empty());

    const engine::Vec2 close = View(At("Close"));
    for (int tap = 0; tap < 2; ++tap) { // two taps of two frames each: well within 0.12 s
        game->pointer().FeedAtView(present::TouchPhase::Began, close.x, close.y);
        Frame();
        game->pointer().FeedAtView(present::TouchPhase::Ended, close.x, close.y);
        Frame();
    }
    game->pointer().Clear();
    Run(0.5);
    EXPECT_EQ(Shown(kRating), nullptr);
    EXPECT_NE(ID::keyStateGame, Tag::GlobalState_OffAllBeh) << "play resumes";
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(RateEvents(), 1);
}

// The gap between the zones rates nothing, though the finger reaches both: a tap there and a drag
// that ends there leave the banner waiting; a drag onto the stars then rates.
TEST_F(RatingPopUp, TheGapBetweenTheZonesRatesNothing) {
    const engine::Vec2 text = At("DescriptionSmall0"), gap = Gap();
    const struct {
        const char* what;
        std::vector<engine::Vec2> path;
    } cases[] = {
        {"a tap in the gap", {gap}},
        {"a drag into the gap", {text, gap}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Touch(c.path);
        Run(0.6);
        engine::SceneObject* banner = Grown();
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(banner->find("RightZone")->collider->enabled);
        EXPECT_NE(banner->find("DescriptionSmall0")->text->text,
                  GameLocalization().translate("txt_BannerPopUpLike_badRating"));
        EXPECT_TRUE(Opened().empty());
        EXPECT_EQ(ID::keyStateGame, Tag::GlobalState_OffAllBeh);
    }
    DragInto("RightZone");
    Run(0.2);
    EXPECT_EQ(Opened().size(), 1u);
}

// The hand shows the drag the text asks for: it starts between the zones, glides onto the stars
// and starts again, and never rests on the close button.
TEST_F(RatingPopUp, TheHandShowsTheDragOntoTheStars) {
    const engine::Vec2 stars = At("RightZone"), gap = Gap(), close = At("Close");
    auto hand = [&] { return Shown(kCursor)->position(); };
    auto near = [](engine::Vec2 a, engine::Vec2 b, float d) { return std::hypot(a.x - b.x, a.y - b.y) < d; };
    EXPECT_TRUE(near(hand(), gap, 1)) << hand().x << ", " << hand().y;
    bool reachedStars = false, backBetween = false;
    for (double t = 0; t < 3; t += kDt) {
        Frame();
        ASSERT_FALSE(near(hand(), close, 100));
        reachedStars = reachedStars || near(hand(), stars, 1);
        backBetween = backBetween || (reachedStars && near(hand(), gap, 1));
    }
    EXPECT_TRUE(reachedStars);
    EXPECT_TRUE(backBetween);
}

// Where no store or browser can open the store page, the stars say so in the no-connection
// banner's place, laid out in every language, and its close button puts play back on.
TEST_F(RatingPopUp, AStorePageThatCannotOpenIsSaidSo) {
    for (std::string_view name : loc::kDeviceLanguages) {
        const std::string language(name);
        SCOPED_TRACE(language);
        std::ofstream(dir / "data" / "settings.json") << R"({"addresses": {"storePage": "no store here"}})";
        language_ = language;
        Restart("2026-03-01T08:40:00");
        ASSERT_TRUE(RunUntil([] { return ProcessorAI::onWorkStarter; }, 20));
        data().popUpLikeOn = false;
        zone(4).onBildingZone = true;
        UtilityChief::ChangeStateGame(Tag::GlobalState_None);
        ASSERT_TRUE(RunUntil([&] { return Grown() != nullptr; }, 3));
        Run(0.1);
        Touch({At("RightZone")});
        ASSERT_TRUE(RunUntil([&] { return Shown("monoBannerInternetError") != nullptr; }, 1));
        Run(0.3);
        engine::SceneObject* banner = Shown("monoBannerInternetError");
        for (const char* part : {"Header", "Description"})
            EXPECT_EQ(banner->find(part)->text->text, GameLocalization().translate(std::string("txt_banner_store_") +
                                                                                   (*part == 'H' ? "header" : "des")));
        EXPECT_TRUE(Opened().empty());
        ASSERT_NO_FATAL_FAILURE(CheckScreen(game->scene(), "store-cannot-open-" + language + ".png"));
        Touch({banner->find("Close")->position()});
        Run(1);
        EXPECT_EQ(Shown("monoBannerInternetError"), nullptr);
        EXPECT_EQ(ID::keyStateGame, Tag::GlobalState_None);
    }
}

} // namespace
