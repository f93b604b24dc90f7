/*
 * Draws one random number to test the count for the super bonus, and a second for the percentage
 * only when that test fails.
 */
#include "characters/chemist/ChemistOffer.h"

#include "core/Rand.h"
#include "economy/RandomBigInteger.h"

// Divides before multiplying, so a remainder below 100 earns nothing: 15 099 gives 15 099 + 150 *
// 50 = 22 599.
BigInteger ChemistSuperBonus(const BigInteger& base) { return base + base / 100 * 50; }

BigInteger ChemistPlainOffer(const BigInteger& base, int d) { return RandomBigInteger::GetBIaddPercent(base, d); }

BigInteger ChemistOffer(const BigInteger& base, int& superBonus, Xorshift32& rnd) {
    ++superBonus;
    if (rnd.NextInt(4, 8) < superBonus) {
        superBonus = 0;
        return ChemistSuperBonus(base);
    }
    return ChemistPlainOffer(base, rnd.NextInt(-30, 2));
}
