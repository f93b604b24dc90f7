#pragma once
#include <cstdint>

#include "economy/BigInteger.h"

// Paying in one of the currencies: indexMoney 0 money (DataGame::curMoney), 1 crystals
// (curCrystal), 2 gangsters (ValMoneyGangsters); any other index cannot pay. Buy pays only what
// CanBuy allows and answers whether it paid: a price above the balance changes nothing (the
// unsigned counts would otherwise wrap round to a fortune).
namespace Ut {

bool CanBuy(double price, int indexMoney);
bool CanBuy(std::uint64_t price, int indexMoney);
bool CanBuy(const BigInteger& price, int indexMoney);

bool Buy(double price, int indexMoney);
bool Buy(std::uint64_t price, int indexMoney);
bool Buy(const BigInteger& price, int indexMoney);

} // namespace Ut
