/*
 * Checks how analytics events are named and which services they reach, reading back what was
 * really written to disk. The fixture installs a journal in the shared AnalyticsJournal::Use, the
 * static DataMetrica calls write to it, and Lines parses the file again. Events therefore have to
 * be sent between SetUp and TearDown.
 */
#include "services/analytics/DataMetrica.h"

#include "services/analytics/AnalyticsJournal.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each bucket includes its upper bound, so the cases sit on both sides of every edge: 200 still
// gives 0_200 and 201 gives 201_700, while 2000 gives 701_2000 and 2001 gives 2000Up.
TEST(DataMetrica, RegionEventNamesCarryTheGangsterBucket) {
    const struct {
        int region;
        std::uint64_t gangsters;
        const char* name;
    } cases[] = {
        {1, 0, "game_buyNewRegion_1_numGungsters0_200"},       {1, 200, "game_buyNewRegion_1_numGungsters0_200"},
        {2, 201, "game_buyNewRegion_2_numGungsters201_700"},   {2, 650, "game_buyNewRegion_2_numGungsters201_700"},
        {3, 700, "game_buyNewRegion_3_numGungsters201_700"},   {3, 701, "game_buyNewRegion_3_numGungsters701_2000"},
        {4, 2000, "game_buyNewRegion_4_numGungsters701_2000"}, {5, 2001, "game_buyNewRegion_5_numGungsters2000Up"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataMetrica::BuyRegionEventName(c.region, c.gangsters), c.name);
}

class Journal : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The clock is fixed so that times can be compared as exact text; the quarter second has
        // to come out as .250Z.
        AnalyticsJournal::Use = std::make_unique<AnalyticsJournal>(folder, [] { return 1772353800.25; });
    }
    void TearDown() override {
        // The journal goes before its folder, and no later test finds it still installed.
        AnalyticsJournal::Use.reset();
        fs::remove_all(folder);
    }
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / AnalyticsJournal::kFileName);
        // A blank or torn line makes parse throw, which fails the test; a file that was never
        // created gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The process id keeps parallel runs apart. Tests within one process share the path, which is
    // why SetUp empties it.
    fs::path folder = fs::temp_directory_path() / ("tt-journal-" + std::to_string(::getpid()));
};

// An event reaches the four services in order, each a line of its own; the attribution service
// gets an empty value map; a social app event goes to the social network alone, with its value.
TEST_F(Journal, AnEventReachesTheFourServicesInOrder) {
    DataMetrica::SendMetricaEvent_BuyRegion(2, 650);
    DataMetrica::SendSocialAppEvent("fb_mobile_level_achieved", 2);
    const std::vector<nlohmann::json> lines = Lines();
    // Four lines for the region event plus one for the social event; a shorter list must stop
    // here, before the indexing below.
    ASSERT_EQ(lines.size(), 5u);
    const char* services[] = {"appmetrica", "facebook", "firebase", "appsflyer"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i]["service"], services[i]);
        EXPECT_EQ(lines[i]["name"], "game_buyNewRegion_2_numGungsters201_700");
        EXPECT_EQ(lines[i]["time"], "2026-03-01T08:30:00.250Z");
    }
    EXPECT_TRUE(lines[0]["value"].is_null());
    EXPECT_EQ(lines[3]["value"], nlohmann::json::object());
    // Key order does not matter, but an extra field would fail.
    EXPECT_EQ(lines[4], (nlohmann::json{{"time", "2026-03-01T08:30:00.250Z"},
                                        {"service", "facebook"},
                                        {"name", "fb_mobile_level_achieved"},
                                        {"value", 2.0}}));
}

// A one-time event goes out once and marks itself; a repeatable one every time, a key outside
// the table too (with a warning).
TEST_F(Journal, OneTimeEventsGoOutOnce) {
    // The first call turns the flag true through the reference, and the second then sends nothing.
    bool enable = false;
    DataMetrica::SendSingleEvent("single_FBLogin", enable);
    DataMetrica::SendSingleEvent("single_FBLogin", enable);
    EXPECT_TRUE(enable);
    DataMetrica::SendMultiEvent("multi_boss");
    DataMetrica::SendMultiEvent("multi_boss");
    ::testing::internal::CaptureStderr();
    DataMetrica::SendMultiEvent("multi_unknown");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("multi_unknown"), std::string::npos);
    std::vector<std::string> names;
    // One service's lines are enough, since counting all of them would repeat each event.
    for (const nlohmann::json& line : Lines())
        if (line["service"] == "appmetrica") names.push_back(line["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"single_FBLogin", "multi_boss", "multi_boss", "multi_unknown"}));
}

} // namespace
