/*
 * Checks and takes payments from the balances of the game that DataGame::Use points to. Each Buy
 * overload first asks the CanBuy of the same price type, then switches on the same index to
 * subtract. DataGame::Use is dereferenced unchecked, so it must be set before any call.
 */
#include "economy/Ut_Buy.h"

#include <cmath>
#include <limits>

#include "economy/DataGame.h"

namespace Ut {
namespace {

// A double price as an unsigned 64-bit count (saturating; a price is never negative).
std::uint64_t CountOf(double price) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // gives 0.
    if (!(price > 0)) return 0;
    // The literal is 2^64, the first double too large for the type; casting it or more would be
    // undefined behaviour.
    if (price >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    // The cast drops any fraction, so 2.9 counts as 2.
    return static_cast<std::uint64_t>(price);
}

} // namespace

bool CanBuy(double price, int indexMoney) {
    // NaN or infinite prices come only from a broken formula; they never pay.
    if (!std::isfinite(price)) return false;
    const DataGame& game = *DataGame::Use;
    switch (indexMoney) {
    case 0: return game.curMoney >= BigIntegerFromDouble(price);
    case 1: return price <= static_cast<double>(game.curCrystal);
    case 2: return price <= static_cast<double>(game.moneyGangsters.ValMoneyGangsters());
    default: return false;
    }
}

bool CanBuy(std::uint64_t price, int indexMoney) {
    const DataGame& game = *DataGame::Use;
    switch (indexMoney) {
    case 0: return game.curMoney >= BigIntegerFromU64(price);
    case 1: return game.curCrystal >= price;
    case 2: return game.moneyGangsters.ValMoneyGangsters() >= price;
    default: return false;
    }
}

bool CanBuy(const BigInteger& price, int indexMoney) {
    const DataGame& game = *DataGame::Use;
    switch (indexMoney) {
    case 0: return game.curMoney >= price;
    // The balance is widened rather than the price narrowed, because a BigInteger price may not
    // fit in 64 bits.
    case 1: return BigIntegerFromU64(game.curCrystal) >= price;
    case 2: return BigIntegerFromU64(game.moneyGangsters.ValMoneyGangsters()) >= price;
    default: return false;
    }
}

bool Buy(double price, int indexMoney) {
    if (!CanBuy(price, indexMoney)) return false;
    DataGame& game = *DataGame::Use;
    switch (indexMoney) {
    case 0: game.curMoney -= BigIntegerFromDouble(price); break;
    case 1: game.curCrystal -= CountOf(price); break;
    case 2: game.moneyGangsters.ValMoneyGangsters(game.moneyGangsters.ValMoneyGangsters() - CountOf(price)); break;
    // Not reached, as CanBuy has already refused other indexes; a new currency needs a case in
    // both switches.
    default: return false;
    }
    return true;
}

bool Buy(std::uint64_t price, int indexMoney) {
    if (!CanBuy(price, indexMoney)) return false;
    DataGame& game = *DataGame::Use;
    switch (indexMoney) {
    case 0: game.curMoney -= BigIntegerFromU64(price); break;
    case 1: game.curCrystal -= price; break;
    case 2: game.moneyGangsters.ValMoneyGangsters(game.moneyGangsters.ValMoneyGangsters() - price); break;
    default: return false;
    }
    return true;
}

bool Buy(const BigInteger& price, int indexMoney) {
    if (!CanBuy(price, indexMoney)) return false;
    DataGame& game = *DataGame::Use;
    switch (indexMoney) {
    case 0: game.curMoney -= price; break;
    // CanBuy has shown that the price is no larger than a 64-bit balance, so it fits the
    // conversion.
    case 1: game.curCrystal -= BigIntegerToU64(price); break;
    case 2:
        game.moneyGangsters.ValMoneyGangsters(game.moneyGangsters.ValMoneyGangsters() - BigIntegerToU64(price));
        break;
    default: return false;
    }
    return true;
}

} // namespace Ut
