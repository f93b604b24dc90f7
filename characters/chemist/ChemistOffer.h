#pragma once

#include "economy/BigInteger.h"

class Xorshift32;

// The chemist's money offer from the base value B (the income of all bought buildings for one
// cycle, never below 15 000), counting `superBonus`, the offers since the last super bonus:
// after counting this one, a draw r in 4 … 7 below that count gives the super bonus B + 50 % of
// B and starts the count again; otherwise a draw d in −30 … 1 gives B plus |d| % of B (percent
// steps of B ÷ 100, truncated). So the first four offers after a super bonus never carry one,
// and the eighth always does.
BigInteger ChemistOffer(const BigInteger& base, int& superBonus, Xorshift32& rnd);

// The two sums the rule chooses between.
BigInteger ChemistSuperBonus(const BigInteger& base);
BigInteger ChemistPlainOffer(const BigInteger& base, int d);
