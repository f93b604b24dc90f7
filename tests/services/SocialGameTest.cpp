// The social network in the whole game, played through taps where dumps of the same game show
// the buttons: the sign-in button, its banner and the network's dialog; the friends button and
// a share from friends mode; the share bonus running out; the notification schedule.
#include "tests/characters/ScriptedGame.h"

#include "core/ID.h"
#include "economy/DataRegion.h"
#include "economy/OnOffLineAutoSave_Mono.h"

#include <cmath>
#include <map>

namespace {

using json = nlohmann::json;

class SocialGame : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        options.dt = 1.0 / 30;
    }
    // With TT_SCREENSHOT_DIR set, a script line that keeps the frame there for looking at.
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("TT_SCREENSHOT_DIR");
        return folder ? "shot " + (std::filesystem::path(folder) / name).string() + "\n" : "";
    }
    static std::string Tap(const json& dump, const std::string& path) { return "tap " + At(dump, path) + "\n"; }
    static std::string Text(const json& dump, const std::string& path) {
        const json* o = Object(dump, path);
        return o && o->contains("text") ? (*o)["text"].get<std::string>() : std::string();
    }
    json Run(const std::string& script, app::SocialAnswer social) {
        options.social = social;
        return Play(script);
    }
    // How many times each service was told `name`.
    std::map<std::string, int> Sent(const std::string& name) {
        std::map<std::string, int> sent;
        std::ifstream journal(dir / "data" / "analytics.jsonl");
        for (std::string line; std::getline(journal, line);) {
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            const json event = json::parse(line);
            if (event["name"] == name) ++sent[event["service"]];
        }
        return sent;
    }
    static void Friends(const json& dump, int expected) {
        for (int zone = 1; zone <= 9; ++zone)
            EXPECT_EQ(dump["game"]["zoneBuildingDict"][std::to_string(zone)]["OnNumFriends"], expected)
                << "zone " << zone;
    }
    // Past the tutorial and the rating request, zone 1 bought, so play runs in state 203 from
    // the start.
    void PrepareCity(const std::function<void(DataGame&)>& more = {}) {
        Prepare([&](DataGame& g) {
            g.trainingOff = true;
            g.popUpLikeOn = true;
            g.zoneBuildingDict.at(1).onBildingZone = true;
            if (more) more(g);
        });
    }
    static const inline std::map<std::string, int> kOnceEach{
        {"appmetrica", 1}, {"appsflyer", 1}, {"facebook", 1}, {"firebase", 1}};
};

// Sign-in button → its banner → accept: +50 crystals, "single_FBLogin" once to each service,
// the button gone, and still gone at the next start.
TEST_F(SocialGame, SignInPaysFiftyCrystalsAndTheButtonStaysHidden) {
    PrepareCity();
    const json city = Run("wait 8\n" + Shot("social-city.png"), app::SocialAnswer::SignedIn);
    ASSERT_TRUE(Visible(city, "Facebook/Button"));
    // Both buttons stand clear of the other main-screen buttons (about 0.13 × 0.075 of the view
    // each, labels included).
    for (const char* ours : {"Facebook/Button", "ButtonFriends"})
        for (const char* other : {"ButtonShop", "ButtonShopMoney", "ButtonMoneyQuestion", "ChiefWorld/ButtonWorld",
                                  "ButtonSettings", "ButtonRoulette", "ButtonDailyReward", "ButtonLevelZoneUp"}) {
            const json* a = Object(city, ours);
            const json* b = Object(city, other);
            ASSERT_TRUE(a && b) << ours << " " << other;
            const double dx = std::abs((*a)["view"][0].get<double>() - (*b)["view"][0].get<double>());
            const double dy = std::abs((*a)["view"][1].get<double>() - (*b)["view"][1].get<double>());
            EXPECT_TRUE(dx > 0.13 || dy > 0.075) << ours << " overlaps " << other;
        }
    const json banner = Run("wait 8\n" + Tap(city, "Facebook/Button") + "wait 0.5\n" + Shot("social-banner.png"),
                            app::SocialAnswer::SignedIn);
    EXPECT_EQ(banner["keyStateGame"], 210);
    EXPECT_EQ(Text(banner, "bannerFacebook/Description0"),
              "Sign in to bring your friends into the business and double your income.");
    EXPECT_EQ(Text(banner, "bannerFacebook/Accept/ButtonText0"), "Sure, boss!");
    const json end = Run("wait 8\n" + Tap(city, "Facebook/Button") + "wait 0.5\n" +
                             Tap(banner, "bannerFacebook/Accept") + "wait 1\n",
                         app::SocialAnswer::SignedIn);
    EXPECT_EQ(end["game"]["curCrystal"], 200);
    EXPECT_TRUE(end["game"]["FBLoggedInOn"].get<bool>());
    EXPECT_FALSE(Visible(end, "Facebook/Button"));
    EXPECT_EQ(Sent("single_FBLogin"), kOnceEach);
    const json later = Run("wait 8\n", app::SocialAnswer::SignedIn);
    EXPECT_FALSE(Visible(later, "Facebook/Button"));
    EXPECT_EQ(later["game"]["curCrystal"], 200);
}

// Away for a quarter of an hour with the sign-in banner open: "Collect" comes back to the banner
// with play stopped, and a double tap on its close answers once and puts play back on.
TEST_F(SocialGame, AnAbsenceOverTheSignInBannerComesBackToIt) {
    PrepareCity();
    const json city = Run("wait 8\n", app::SocialAnswer::SignedIn);
    const std::string away = "wait 8\n" + Tap(city, "Facebook/Button") + "wait 0.5\naway 900\nwait 3\n";
    const json back = Run(away, app::SocialAnswer::SignedIn);
    const json banner = Run("wait 8\n" + Tap(city, "Facebook/Button") + "wait 0.5\n", app::SocialAnswer::SignedIn);
    const std::string collect = away + Tap(back, "monoBannerInputGame/Take") + "wait 2\n";
    const json collected = Run(collect, app::SocialAnswer::SignedIn);
    EXPECT_EQ(collected["keyStateGame"], 210);
    EXPECT_TRUE(Object(collected, "bannerFacebook"));
    EXPECT_FALSE(Object(collected, "monoBannerInputGame"));
    const json closed = Run(collect + Tap(banner, "bannerFacebook/Close") + Tap(banner, "bannerFacebook/Close") +
                                "wait 1.5\n",
                            app::SocialAnswer::SignedIn);
    EXPECT_EQ(closed["keyStateGame"], 203);
    EXPECT_FALSE(Object(closed, "bannerFacebook"));
    EXPECT_FALSE(closed["game"]["FBLoggedInOn"].get<bool>());
}

// Without a fixed answer the network's own dialog asks; the game stands still meanwhile.
// Cancel leaves the button and the crystals; accept signs in. A network that fails pays nothing.
TEST_F(SocialGame, TheSignInDialogAsksThePlayer) {
    PrepareCity();
    const json city = Run("wait 8\n", app::SocialAnswer::Simulated);
    const json banner = Run("wait 8\n" + Tap(city, "Facebook/Button") + "wait 0.5\n", app::SocialAnswer::Simulated);
    const std::string toDialog =
        "wait 8\n" + Tap(city, "Facebook/Button") + "wait 0.5\n" + Tap(banner, "bannerFacebook/Accept") + "wait 0.5\n";
    const std::string still = (dir / "still.json").string();
    const json dialog =
        Run(toDialog + "dump " + still + "\nwait 1\n" + Shot("social-dialog.png"), app::SocialAnswer::Simulated);
    ASSERT_TRUE(Visible(dialog, "Social Dialog/Accept"));
    EXPECT_EQ(Text(dialog, "Social Dialog/Title"), "Sign in to the social network");
    std::ifstream in(still);
    EXPECT_EQ(json::parse(in)["time"], dialog["time"]) << "time stands still under the dialog";

    const json cancelled =
        Run(toDialog + Tap(dialog, "Social Dialog/Cancel") + "wait 1\n", app::SocialAnswer::Simulated);
    EXPECT_FALSE(Object(cancelled, "Social Dialog"));
    EXPECT_EQ(cancelled["game"]["curCrystal"], 150);
    EXPECT_TRUE(Visible(cancelled, "Facebook/Button"));

    const json failed = Run(toDialog + "wait 1\n", app::SocialAnswer::Error);
    EXPECT_EQ(failed["game"]["curCrystal"], 150);
    EXPECT_TRUE(Visible(failed, "Facebook/Button"));

    const json accepted =
        Run(toDialog + Tap(dialog, "Social Dialog/Accept") + "wait 1\n", app::SocialAnswer::Simulated);
    EXPECT_EQ(accepted["game"]["curCrystal"], 200);
    EXPECT_FALSE(Visible(accepted, "Facebook/Button"));
}

// The friends button opens friends mode with its hint; a tap on a building shares the game. A
// share answered with a post identifier gives nothing; a plain one a friend in every zone and
// the share timer, saved with the region.
TEST_F(SocialGame, ASharePaysAFriendInEveryZoneOnlyOnAPlainSuccess) {
    PrepareCity([](DataGame& g) { g.FBLoggedInOn = true; });
    const json city = Run("wait 9\n", app::SocialAnswer::PostId);
    ASSERT_TRUE(Visible(city, "ButtonFriends"));
    const std::string share =
        "wait 9\n" + Tap(city, "ButtonFriends") + "wait 1\n" + Tap(city, "Building_1") + "wait 1\n";
    const json posted = Run(share + Shot("social-friends-mode.png"), app::SocialAnswer::PostId);
    EXPECT_EQ(posted["keyStateGame"], 212);
    EXPECT_TRUE(Visible(posted, "ButtonFriends/Info/Hint"));
    EXPECT_FALSE(Visible(posted, "ButtonFriends"));
    Friends(posted, 0);
    EXPECT_EQ(posted["region"]["timerFBsharing"], 0.0);

    const json shared = Run(share + "wait 1\n" + Shot("social-shared.png"), app::SocialAnswer::SignedIn);
    Friends(shared, 1);
    EXPECT_GT(shared["region"]["timerFBsharing"].get<double>(), 259190);
    EXPECT_EQ(Text(shared, "ButtonFriends/Info/Countdown").substr(0, 3), "71:");
    EXPECT_TRUE(Visible(shared, "ButtonFriends/Info/Countdown"));
    const json again = Run("wait 9\n", app::SocialAnswer::SignedIn);
    Friends(again, 1);
    EXPECT_GT(again["region"]["timerFBsharing"].get<double>(), 259100) << "the region record kept the timer";
}

// When the share timer runs out every zone loses its friend, and the region record says so.
TEST_F(SocialGame, TheEndOfTheShareTimerResetsEveryZonesFriends) {
    PrepareCity([](DataGame& g) {
        for (auto& [zone, param] : g.zoneBuildingDict) param.OnNumFriends(1);
        DataRegion::Use->timerFBsharing = 1.5f;
        ID::monoAutoSave->Save();
    });
    const json end = Run("wait 10\n", app::SocialAnswer::Simulated);
    Friends(end, 0);
    EXPECT_LE(end["region"]["timerFBsharing"].get<double>(), 0);
    const json again = Run("wait 8\n", app::SocialAnswer::Simulated);
    Friends(again, 0);
    EXPECT_LE(again["region"]["timerFBsharing"].get<double>(), 0);
}

// Every pause replaces the schedule: two pauses leave 13 notifications, 7 daily and 6 weekly.
TEST_F(SocialGame, TwoPausesLeaveThirteenNotifications) {
    PrepareCity();
    Run("wait 8\naway 10\naway 10\n", app::SocialAnswer::Simulated);
    std::ifstream in(dir / "data" / "notifications.json");
    const json schedule = json::parse(in);
    ASSERT_EQ(schedule["notifications"].size(), 13u);
    EXPECT_EQ(schedule["channel"]["id"], "channel_id");
    for (std::size_t i = 0; i < 13; ++i) {
        const json& n = schedule["notifications"][i];
        EXPECT_EQ(n["channel"], "channel_id");
        EXPECT_EQ(n["title"], i < 7 ? "The cash is piling up, boss!" : "The city misses its boss") << i;
    }
}

} // namespace
