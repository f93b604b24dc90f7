// What a player sees of rewards that leave the money counter still: a multiplier shows a badge
// over the rate, and a pay-out into the piles sends coins there while each pile counts up.
#include "tests/rewards/RewardsGame.h"

#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataValueUtils.h"

namespace {

class RewardFeedback : public RewardsGame {
protected:
    // Makes the given day due by setting the count of claimed days one lower: Claim(4) stores 3.
    // The timer is left alone, so it must already allow a claim, as in a new game. No frames
    // follow the last tap, so a test times the effects from the claim itself.
    void Claim(int day) {
        data().dailyReward_CurGetOn = day - 1;
        ASSERT_TRUE(RunUntil([] { return UtilityChief::StateGame() == Tag::GlobalState_None; }, 5));
        ASSERT_NO_FATAL_FAILURE(TapObject("ButtonDailyReward", 0.6));
        engine::SceneObject* panel = EntityObjects::Object(ID::entDailyReward);
        ASSERT_TRUE(panel);
        ASSERT_NO_FATAL_FAILURE(TapObject(panel->path() + "/Claim", 0));
    }
    engine::SceneObject* Badge() { return Find("CityCounters/Money/Rate/Badge"); }
    std::string PileText() { return Find("Building_1/OnWork/CoinNumber")->text->text; }
    // Counts active top-level coins, which can include a coin resting at a pile, so callers
    // compare with a count taken beforehand.
    int FlyingCoins() {
        int n = 0;
        for (engine::SceneObject* o : game->scene().roots())
            if (o->name == "Model Coin" && o->activeInHierarchy()) ++n;
        return n;
    }
};

TEST_F(RewardFeedback, TheDailyMultiplierShowsItsBadgeOverTheRate) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    ASSERT_TRUE(Badge());
    EXPECT_FALSE(Badge()->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(Claim(1));
    Seconds(0.1);
    ASSERT_TRUE(Badge()->activeInHierarchy());
    EXPECT_EQ(Badge()->text->text, "income \u00d71.2");
    Seconds(3);
    EXPECT_FALSE(Badge()->activeInHierarchy()) << "a short badge";
}

TEST_F(RewardFeedback, ATimeSkipSendsCoinsToThePileThatCountsUp) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    // With auto-harvest the four hours skipped all go to the pile.
    data().zoneBuildingDict.at(1).onAutoHarvest = true;
    Seconds(1);
    const BigInteger held = data().zoneBuildingDict.at(1).coinAccrued;
    const int resting = FlyingCoins();
    ASSERT_NO_FATAL_FAILURE(Claim(4));
    // Long enough for the pay-out to be in the data, short enough to catch the coins in flight and
    // the pile's text behind its amount.
    Seconds(0.35);
    const BigInteger pile = data().zoneBuildingDict.at(1).coinAccrued;
    // The hundredfold margin keeps ordinary earnings during the claim from passing for the skip.
    ASSERT_GT(pile, held * 100) << "the skip paid into the pile";
    EXPECT_GT(FlyingCoins(), resting) << "coins fly to the pile";
    EXPECT_NE(PileText(), DataValueUtils::BigIntToString(pile)) << "the pile counts up";
    Seconds(1.5);
    // Reads the amount again, because the building may have earned more during the 1.5 s.
    EXPECT_EQ(PileText(), DataValueUtils::BigIntToString(data().zoneBuildingDict.at(1).coinAccrued));
    EXPECT_LE(FlyingCoins(), resting + 1) << "the coins go once they arrive (the pile keeps its own)";
}

} // namespace
