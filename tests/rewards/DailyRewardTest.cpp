/*
 * Plays the daily reward through the running game: tap the menu button, read the panel's scene
 * objects, tap Claim and compare the game data with what the panel shows. The fixture's helpers
 * look the panel up afresh, because it comes and goes during a test. Waits are shortened by
 * writing the timer and the claimed-day count straight into the shared data and then running
 * frames. Zone 1 has to be bought before opening, since the menu buttons show from then on.
 */
#include "tests/rewards/RewardsGame.h"

#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "rewards/daily/DataConstDailyReward.h"
#include "rewards/daily/ModelDailyRewardAI.h"
#include "ui/banners/MonoPng.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/MonoTxt.h"

#include <vector>

namespace {

class DailyReward : public RewardsGame {
protected:
    engine::SceneObject* Panel() { return EntityObjects::Object(ID::entDailyReward); }
    engine::SceneObject* PanelPart(const char* path) { return Panel() ? Panel()->find(path) : nullptr; }
    // A part that is missing, inactive, without a text or with its text switched off reads as not
    // shown, so a closed panel gives false.
    bool TextShown(const char* path) {
        engine::SceneObject* o = PanelPart(path);
        return o && o->activeInHierarchy() && o->text && o->text->enabled;
    }
    std::string Countdown() { return PanelPart("Countdown") ? PanelPart("Countdown")->text->text : "?"; }
    int Key() const { return UtilityChief::StateGame(); }

    void Open() {
        // While the panel is open the state is OffAllBeh, so a reopening has to wait for None to
        // come back before the tap.
        ASSERT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
        Seconds(0.2);
        ASSERT_NO_FATAL_FAILURE(TapObject("ButtonDailyReward"));
        Seconds(0.4);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(Key(), Tag::GlobalState_OffAllBeh);
    }
    void Close() {
        ASSERT_NO_FATAL_FAILURE(TapObject(Panel()->path() + "/Close"));
        Seconds(0.5);
        EXPECT_EQ(Panel(), nullptr);
    }
    // Resolves the cell ids held by the panel's component to scene objects, in track order. The
    // list is empty while there is no such component, and a reopened panel needs a new call.
    std::vector<engine::SceneObject*> Cells() {
        std::vector<engine::SceneObject*> cells;
        ComponentDailyReward* c = GameWorld().get<ComponentDailyReward>(ID::entDailyReward);
        if (c)
            for (engine::ObjectId id : c->cells) cells.push_back(game->scene().find(id));
        return cells;
    }
    // Which of a cell's eight images show.
    std::vector<size_t> ImagesShown(engine::SceneObject* cell) {
        std::vector<size_t> shown;
        const auto& images = cell->script<MonoPng>()->images;
        for (size_t i = 0; i < images.size(); ++i)
            if (WidgetParts::ImageEnabled(*images[i])) shown.push_back(i);
        return shown;
    }
};

using Indexes = std::vector<size_t>;

// A new game: the panel opens with day 1 due and tinted; the claim pays it and the countdown starts
// from 20:00:00; the same opening grants no second claim; a wait that runs out while the panel is
// open closes it, and reopening shows the claim due. All through taps on the screen.
TEST_F(DailyReward, ANewGameClaimsDayOneAtOnceThenWaitsTwentyHours) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 20u);
    // Image 0 is day 1's icon and 5 shows on claimed and unclaimed cells alike; a claim adds 6 and
    // 7, as the check after the claim shows.
    EXPECT_EQ(ImagesShown(cells[0]), (Indexes{0, 5}));
    EXPECT_EQ(cells[0]->find("Background")->image->color, (engine::Color{0.09803922f, 1, 0, 1}));
    EXPECT_EQ(ImagesShown(cells[3]), (Indexes{2, 5}));
    EXPECT_EQ(cells[6]->find("Reward")->text->text, "10");
    EXPECT_EQ(cells[0]->find("Reward")->text->text, "x1.2");
    EXPECT_TRUE(TextShown("RewardLine"));
    EXPECT_EQ(PanelPart("RewardLine")->text->text, "All income x1.2") << "what the due multiplier multiplies";
    EXPECT_TRUE(TextShown("Ready"));
    EXPECT_FALSE(TextShown("Countdown"));

    // With no frames added after the tap, the wait below stops at the first countdown text, while
    // it still reads the full 20:00:00.
    ASSERT_NO_FATAL_FAILURE(TapObject(Panel()->path() + "/Claim", 0));
    ASSERT_TRUE(RunUntil([this] { return !Countdown().empty(); }, 1));
    EXPECT_EQ(Countdown(), "20:00:00");
    EXPECT_EQ(data().dailyReward_CurGetOn, 1);
    EXPECT_FLOAT_EQ(data().dailyReward_moneyGetXMulti, 1.2f);
    EXPECT_EQ(ImagesShown(cells[0]), (Indexes{0, 5, 6, 7}));
    EXPECT_TRUE(TextShown("ComeBack"));
    EXPECT_TRUE(TextShown("Countdown"));
    ASSERT_NO_FATAL_FAILURE(TapObject(Panel()->path() + "/Claim"));
    EXPECT_EQ(data().dailyReward_CurGetOn, 1) << "one claim per opening";

    // 3725.9 s is 1 h, 2 min and 5.9 s; 0.1 s later about 5.8 s is left, and the fraction is
    // dropped rather than rounded up to 6.
    data().dailyReward_timerToNextDailyReward = 3725.9f;
    Seconds(0.1);
    EXPECT_EQ(Countdown(), "01:02:05");
    data().dailyReward_timerToNextDailyReward = 0.05f;
    Seconds(0.3);
    EXPECT_EQ(Panel(), nullptr) << "a claim fell due: the panel went";
    EXPECT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(TextShown("Ready"));
    EXPECT_EQ(ImagesShown(Cells()[1]), (Indexes{0, 5}));
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
}

// An absence longer than the wait makes the claim due: the timer runs down by the whole absence.
TEST_F(DailyReward, AnAbsenceLongerThanTheWaitMakesTheClaimDue) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    data().dailyReward_CurGetOn = 5;
    // The absence of 72000 s outlasts these 70000 s by 2000 s, so day 6 is due on return.
    data().dailyReward_timerToNextDailyReward = 70000;
    game->away(72000);
    ASSERT_NO_FATAL_FAILURE(TakeWelcomeBack());
    EXPECT_LE(data().dailyReward_timerToNextDailyReward, 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(TextShown("Ready"));
    EXPECT_TRUE(PanelPart("Claim")->button->interactable);
}

// The effects in track order: days 3 and 8 both set the gangster multiplier (1.4, not 1.3 × 1.4);
// the time skip pays four hours; crystals and gangster power add up. After day 20 the panel shows
// every cell claimed, no claim button and nothing to claim.
TEST_F(DailyReward, DaysReplaceTheMultipliersAndDayTwentyEndsTheTrack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    const std::uint64_t crystals = data().curCrystal;
    const float power = data().moneyGangsters.powerMoneyGangsters;
    for (int day = 1; day <= 8; ++day) {
        const BigInteger waiting = data().zoneBuildingDict.at(1).coinAccrued;
        // Calls the day's effect directly with no entities, so no panel or wait is involved; day 1
        // is item 0. No frames run in this loop, so on day 4 any growth of the pile comes from the
        // effect.
        DataConstDailyReward::items[size_t(day - 1)].legat(ecs::kNoEntity, ecs::kNoEntity);
        if (day == 4) {
            EXPECT_GT(data().zoneBuildingDict.at(1).coinAccrued, waiting) << "four hours paid";
        }
    }
    EXPECT_FLOAT_EQ(data().dailyReward_gangsterGetXMulti, 1.4f);
    EXPECT_FLOAT_EQ(data().dailyReward_moneyGetXMulti, 1.6f);
    EXPECT_EQ(data().curCrystal, crystals + 10);
    EXPECT_FLOAT_EQ(data().moneyGangsters.powerMoneyGangsters, power + 0.01f);

    data().dailyReward_CurGetOn = 20;
    // With the timer at zero an earlier day would be due, so the missing button must come from the
    // count having reached 20.
    data().dailyReward_timerToNextDailyReward = 0;
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 20u);
    for (size_t day = 0; day < 20; ++day) {
        // ImagesShown lists indexes in rising order and vectors compare in order, so the icon,
        // numbered below 5, comes first.
        const Indexes claimed{size_t(DataConstDailyReward::items[day].indexIcon), 5, 6, 7};
        EXPECT_EQ(ImagesShown(cells[day]), claimed) << day;
    }
    EXPECT_FALSE(PanelPart("Claim")->activeInHierarchy());
    EXPECT_TRUE(TextShown("Finished"));
    EXPECT_FALSE(TextShown("Countdown"));
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(data().dailyReward_CurGetOn, 20);
}

} // namespace
