#include "characters/chemist/ChemistOffer.h"
#include "core/Rand.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// B plus |d| percent of B in steps of B ÷ 100, and B plus half of it for the super bonus.
TEST(ChemistOffer, SumsOfTheRule) {
    struct Case {
        int base, d, offer;
    };
    for (Case c : {Case{100000, -30, 130000}, Case{100000, 1, 101000}, Case{100000, 0, 100000}, Case{15000, -30, 19500},
                   Case{15099, -30, 19599}})
        EXPECT_EQ(ChemistPlainOffer(c.base, c.d), c.offer) << c.base << " at d = " << c.d;
    EXPECT_EQ(ChemistSuperBonus(100000), 150000);
    EXPECT_EQ(ChemistSuperBonus(15000), 22500);
}

// From any seed the super bonus is never among the first four offers after the last one and
// always by the eighth; every other offer lies between B and B + 30 %.
TEST(ChemistOffer, SuperBonusComesWithTheFifthToEighthOfferSinceTheLast) {
    const BigInteger base = 100000;
    for (uint32_t seed : {1u, 7u, 2463534242u}) {
        SCOPED_TRACE(seed);
        Xorshift32 rnd(seed);
        int superBonus = 0, sinceLast = 0;
        std::set<int> gaps;
        for (int i = 0; i < 2000; ++i) {
            const BigInteger offer = ChemistOffer(base, superBonus, rnd);
            ++sinceLast;
            if (offer == ChemistSuperBonus(base)) {
                gaps.insert(sinceLast);
                EXPECT_EQ(superBonus, 0);
                sinceLast = 0;
            } else {
                EXPECT_GE(offer, base);
                EXPECT_LE(offer, 130000);
                EXPECT_EQ(superBonus, sinceLast);
            }
        }
        EXPECT_EQ(gaps, (std::set<int>{5, 6, 7, 8}));
    }
}

} // namespace
