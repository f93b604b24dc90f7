#include "services/analytics/DataMetrica.h"

#include <gtest/gtest.h>

namespace {

TEST(DataMetrica, RegionEventNamesCarryTheGangsterBucket) {
    const struct {
        int region;
        std::uint64_t gangsters;
        const char* name;
    } cases[] = {
        {1, 0, "game_buyNewRegion_1_numGungsters0_200"},      {1, 200, "game_buyNewRegion_1_numGungsters0_200"},
        {2, 201, "game_buyNewRegion_2_numGungsters201_700"},  {2, 650, "game_buyNewRegion_2_numGungsters201_700"},
        {3, 700, "game_buyNewRegion_3_numGungsters201_700"},  {3, 701, "game_buyNewRegion_3_numGungsters701_2000"},
        {4, 2000, "game_buyNewRegion_4_numGungsters701_2000"}, {5, 2001, "game_buyNewRegion_5_numGungsters2000Up"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataMetrica::BuyRegionEventName(c.region, c.gangsters), c.name);
}

} // namespace
