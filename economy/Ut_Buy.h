#pragma once
#include <cstdint>

#include "economy/BigInteger.h"

// Paying in one of the currencies: indexMoney 0 money (DataGame::curMoney), 1 crystals
// (curCrystal), 2 gangsters (ValMoneyGangsters); any other index cannot pay. Buy does not test
// the balance: every caller tests CanBuy with the same price and index first.
namespace Ut {

bool CanBuy(double price, int indexMoney);
bool CanBuy(std::uint64_t price, int indexMoney);
bool CanBuy(const BigInteger& price, int indexMoney);

void Buy(double price, int indexMoney);
void Buy(std::uint64_t price, int indexMoney);
void Buy(const BigInteger& price, int indexMoney);

}  // namespace Ut
