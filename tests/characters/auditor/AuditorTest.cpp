#include "tests/characters/ScriptedGame.h"

#include <map>

namespace {

using app::AdsOutcome;

class Auditor : public ScriptedGame {
protected:
    // Zone 1 bought with 1 000 waiting to be collected, nothing else: the money of an audit is
    // exactly what the player collects during it.
    void PrepareOneZoneWithCoins() {
        Prepare([](DataGame& game) {
            game.curMoney = 0;
            ParamsZoneBuilding& zone = game.zoneBuildingDict.at(1);
            zone.onBildingZone = true;
            zone.coinAccrued = 1000;
        });
    }
};

// Tapping the auditor and watching the advert starts an audit of eight steps; collecting 1 000
// during it is paid once more at its end, and the result banner shows the money text of 2 000.
// Cancelling the offer, an advert closed early, or none to show, starts no audit and pays
// nothing.
TEST_F(Auditor, AuditPaysTheMoneyEarnedDuringItTwiceOnlyForAWatchedAdvert) {
    // Where to tap: the auditor and the lot from the city, the offer's buttons from the offer.
    const nlohmann::json city = Play("wait 8.5\n");
    const std::string auditor = At(city, "Auditor"), building = At(city, "Building_1");
    EXPECT_EQ(auditor.substr(0, 4), "0.90") << "where the tutorial's cursor points";
    PrepareOneZoneWithCoins();
    const nlohmann::json opened = Play("wait 9\ntap " + auditor + "\nwait 0.6\n");
    const std::map<std::string, std::string> answers{{"Ok", At(opened, "Model BannerUniversal/Ok")},
                                                     {"Cancel", At(opened, "Model BannerUniversal/Cancel")}};

    struct Case {
        AdsOutcome ads;
        const char* answer;
        bool audit;
    };
    for (Case c : {Case{AdsOutcome::Watched, "Ok", true}, Case{AdsOutcome::Watched, "Cancel", false},
                   Case{AdsOutcome::Closed, "Ok", false}, Case{AdsOutcome::Unavailable, "Ok", false}}) {
        SCOPED_TRACE(std::to_string(int(c.ads)) + " " + c.answer);
        PrepareOneZoneWithCoins();
        const std::string during = (dir / "during.json").string();
        const nlohmann::json offer = Play("wait 9\ntap " + auditor + "\nwait 0.6\ndump " + during + "\ntap " +
                                              answers.at(c.answer) + "\nwait 8.5\ntap " + building +
                                              "\nwait 0.2\ndump " + (dir / "audit.json").string() + "\nwait 7.8\n",
                                          c.ads);
        std::ifstream offerIn(during);
        const nlohmann::json atOffer = nlohmann::json::parse(offerIn);
        EXPECT_TRUE(Visible(atOffer, "Model BannerUniversal/DescriptionBig0"));
        EXPECT_NE(Object(atOffer, "Model BannerUniversal/DescriptionBig0")->value("text", "").find("8\u00a0s"),
                  std::string::npos);
        EXPECT_EQ(atOffer["keyStateGame"], 208);

        std::ifstream auditIn(dir / "audit.json");
        const nlohmann::json inAudit = nlohmann::json::parse(auditIn);
        EXPECT_EQ(Visible(inAudit, "InfoTimer/Text"), c.audit);
        if (c.audit) {
            EXPECT_FALSE(Visible(inAudit, "Auditor/Figure")) << "hidden while he audits";
        }

        const nlohmann::json& end = offer;
        EXPECT_EQ(end["game"]["AuditorTimer"], 0);
        EXPECT_EQ(Visible(end, "Model BannerUniversal/DescriptionSmall2"), c.audit);
        if (c.audit) {
            EXPECT_EQ(end["game"]["curMoney"], "2000");
            EXPECT_EQ(Object(end, "Model BannerUniversal/DescriptionSmall2")->value("text", ""),
                      "The audit paid out\u00a02<size=70%>K.")
                << "the sum wraps with the word before it, never alone on a line";
            EXPECT_EQ(end["keyStateGame"], 210);
        } else {
            EXPECT_NE(end["game"]["curMoney"], "2000");
            EXPECT_FALSE(Visible(end, "InfoTimer/Text"));
        }
        if (c.ads == AdsOutcome::Unavailable) {
            EXPECT_TRUE(Visible(end, "monoBannerInternetError/Panel"));
        }
        if (!c.audit && c.ads != AdsOutcome::Unavailable) {
            EXPECT_EQ(end["game"]["curMoney"], "1000");
            EXPECT_EQ(end["keyStateGame"], 203);
            EXPECT_TRUE(Visible(end, "Auditor/Figure")) << "back in the city";
        }
    }
}

// After an accepted audit he stays away while it runs and while its result is up, and stands in
// the city again, offering once more, as soon as the result is answered: an audit is always
// bought with an advert, so no wait between audits.
TEST_F(Auditor, ComesBackOnlyOnceTheAuditsResultIsAnswered) {
    const nlohmann::json city = Play("wait 8.5\n");
    const std::string auditor = At(city, "Auditor");
    PrepareOneZoneWithCoins();
    const nlohmann::json opened = Play("wait 9\ntap " + auditor + "\nwait 0.6\n");
    const std::string ok = At(opened, "Model BannerUniversal/Ok");

    PrepareOneZoneWithCoins();
    const std::string during = (dir / "during.json").string(), result = (dir / "result.json").string(),
                      back = (dir / "back.json").string();
    const nlohmann::json again =
        Play("wait 9\ntap " + auditor + "\nwait 0.6\ntap " + ok + "\nwait 8.5\ntap " + auditor + "\nwait 0.6\ndump " +
             during + "\nwait 7.4\ntap " + auditor + "\nwait 0.6\ndump " + result + "\ntap " + ok + "\nwait 1\ndump " +
             back + "\ntap " + auditor + "\nwait 0.6\n");
    const auto read = [](const std::string& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    };

    const nlohmann::json inAudit = read(during);
    EXPECT_TRUE(Visible(inAudit, "InfoTimer/Text"));
    EXPECT_FALSE(Visible(inAudit, "Auditor/Figure"));
    EXPECT_FALSE(Visible(inAudit, "Model BannerUniversal/DescriptionBig0")) << "a tap mid-audit offers nothing";

    const nlohmann::json atResult = read(result);
    EXPECT_TRUE(Visible(atResult, "Model BannerUniversal/DescriptionSmall2"));
    EXPECT_FALSE(Visible(atResult, "Model BannerUniversal/DescriptionBig0")) << "nor a tap behind the result";
    EXPECT_FALSE(Visible(atResult, "Auditor/Figure"));
    EXPECT_EQ(At(atResult, "Model BannerUniversal/Ok"), ok) << "the result's OK is where the offer's was";

    const nlohmann::json answered = read(back);
    EXPECT_EQ(answered["keyStateGame"], 203);
    EXPECT_TRUE(Visible(answered, "Auditor/Figure"));

    EXPECT_TRUE(Visible(again, "Model BannerUniversal/DescriptionBig0")) << "he offers again";
    EXPECT_EQ(again["keyStateGame"], 208);
    EXPECT_EQ(again["game"]["AuditorTimer"], 0);
}

// Right after the watchman's advert the network has no next one loaded yet: accepting the
// auditor's offer then says so on the no-connection banner; its Close puts him back in the city,
// and a second try a little later gets the advert and the audit.
TEST_F(Auditor, AnOfferRightAfterAnotherAdvertSaysNoneIsReadyAndCanBeTriedAgain) {
    const auto city = [](DataGame& game) {
        game.zoneBuildingDict.at(1).onBildingZone = true;
        game.zoneBuildingDict.at(1).levelZone = 20;
        game.WatchmanTimer(0); // each run hires him anew
    };
    Prepare(city);
    const nlohmann::json layout = Play("wait 9\n");
    const std::string auditor = At(layout, "Auditor"), watchman = At(layout, "Watchman");
    Prepare(city);
    const std::string ok = At(Play("wait 9\ntap " + watchman + "\nwait 0.6\n"), "Model BannerUniversal/Ok");

    // The watchman's advert is over 6 s after his OK; the auditor stands in the city again by 6.5 s.
    const std::string backToBack = "wait 9\ntap " + watchman + "\nwait 0.6\ntap " + ok + "\nwait 6.5\ntap " + auditor +
                                   "\nwait 0.6\ntap " + ok + "\nwait 1\n";
    Prepare(city);
    const nlohmann::json noAd = Play(backToBack);
    EXPECT_TRUE(Visible(noAd, "monoBannerInternetError/Close"));
    EXPECT_EQ(noAd["game"]["AuditorTimer"], 0);
    EXPECT_FALSE(Visible(noAd, "Ads Overlay"));

    Prepare(city);
    const std::filesystem::path closed = dir / "closed.json";
    const nlohmann::json retried =
        Play(backToBack + "tap " + At(noAd, "monoBannerInternetError/Close") + "\nwait 1\ndump " + closed.string() +
             "\nwait 1\ntap " + auditor + "\nwait 0.6\ntap " + ok + "\nwait 7\n");
    std::ifstream in(closed);
    const nlohmann::json afterClose = nlohmann::json::parse(in);
    EXPECT_EQ(afterClose["keyStateGame"], 203) << "play goes on";
    EXPECT_FALSE(Visible(afterClose, "monoBannerInternetError/Panel"));
    EXPECT_TRUE(Visible(afterClose, "Auditor/Figure"));
    EXPECT_TRUE(Visible(retried, "InfoTimer/Text")) << "the second try audits";
}

} // namespace
