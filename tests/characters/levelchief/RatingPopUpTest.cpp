#include "tests/services/LevelGame.h"

#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/input/TouchInput.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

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

    // The finger goes down on the banner's text, drags onto the zone and stays a moment there.
    void DragInto(const char* zoneName) {
        engine::SceneObject* banner = Shown(kRating);
        ASSERT_NE(banner, nullptr);
        const engine::Vec2 from = View(banner->find("DescriptionSmall0")->position());
        const engine::Vec2 to = View(banner->find(zoneName)->position());
        TouchInput::SetAtView(present::TouchPhase::Began, from.x, from.y);
        Frame();
        for (int i = 1; i <= 12; ++i) {
            const engine::Vec2 p = from + (to - from) * (i / 12.0f);
            TouchInput::SetAtView(present::TouchPhase::Moved, p.x, p.y);
            Frame();
        }
        for (int i = 0; i < 3; ++i) {
            TouchInput::SetAtView(present::TouchPhase::Stationary, to.x, to.y);
            Frame();
        }
        TouchInput::SetAtView(present::TouchPhase::Ended, to.x, to.y);
        Frame();
        TouchInput::Clear();
    }

    std::vector<std::string>& Opened() { return dynamic_cast<engine::RecordingAddressOpener&>(game->opener()).opened; }
};

// The right zone rates: the banner goes at once, the store page from the settings opens a moment
// later, then the cursor goes and play resumes. The pop-up never comes back.
TEST_F(RatingPopUp, RightZoneOpensTheStorePageAndCloses) {
    DragInto("RightZone");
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

// The left zone asks what bugs the player and stays open with both zones off, so a later drag to
// the right opens nothing; the close button ends it without a rating.
TEST_F(RatingPopUp, LeftZoneAsksWhatIsWrongAndOnlyCloseEndsIt) {
    DragInto("LeftZone");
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

    Grown()->script<MonoButton>()->NoSignals(0)->OnButtonLegat();
    Run(0.5);
    EXPECT_EQ(Shown(kRating), nullptr);
    EXPECT_NE(ID::keyStateGame, Tag::GlobalState_OffAllBeh) << "play resumes";
    EXPECT_TRUE(Opened().empty());
}

} // namespace
