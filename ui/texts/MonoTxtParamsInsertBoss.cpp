/*
 * Copies the gangster figures when the widget is enabled and serves them by name; they stay as
 * copied until the next enabling.
 */
#include "ui/texts/MonoTxtParamsInsertBoss.h"

#include "economy/DataGame.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/localization/ShortestDecimal.h"

#include <cmath>

namespace {
const bool registered = engine::registerScript<MonoTxtParamsInsertBoss>("MonoTxtParamsInsertBoss");
} // namespace

void MonoTxtParamsInsertBoss::onEnable() {
    if (DataGame::Use) {
        const MoneyGangsters& gangsters = DataGame::Use->moneyGangsters;
        // nearbyint rounds halves to the even neighbour in the default rounding mode.
        bossNum0 = std::nearbyint(double(gangsters.powerMoneyGangsters) * 100);
        // A power of 0.125 gives 12.5, rounded to 12; with 4 gangsters bossNum2 is 48, built on
        // the rounded percent.
        bossNum1 = double(gangsters.ValMoneyGangsters());
        bossNum2 = bossNum0 * bossNum1;
    }
    // Comes last, because joining localises the texts again and they must read the new numbers.
    MonoParameterProvider::onEnable();
}

std::optional<std::string> MonoTxtParamsInsertBoss::parameterValue(std::string_view name) const {
    if (name == "bossNum0") return ShortestDecimal(bossNum0);
    if (name == "bossNum1") return ShortestDecimal(bossNum1);
    if (name == "bossNum2") return ShortestDecimal(bossNum2);
    return std::nullopt;
}
