#include "ui/texts/MonoTxtParamsInsertBoss.h"

#include "economy/DataGame.h"
#include "platform/engine/ScriptTypes.h"

#include <charconv>
#include <cmath>

namespace {
const bool registered = engine::registerScript<MonoTxtParamsInsertBoss>("MonoTxtParamsInsertBoss");
// A value's default decimal text: the shortest that reads back the same ("12", "480", "1e+20").
std::string Decimal(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

void MonoTxtParamsInsertBoss::onEnable() {
    if (DataGame::Use) {
        const MoneyGangsters& gangsters = DataGame::Use->moneyGangsters;
        // nearbyint rounds halves to the even neighbour in the default rounding mode.
        bossNum0 = std::nearbyint(double(gangsters.powerMoneyGangsters) * 100);
        bossNum1 = double(gangsters.ValMoneyGangsters());
        bossNum2 = bossNum0 * bossNum1;
    }
    MonoParameterProvider::onEnable();
}

std::optional<std::string> MonoTxtParamsInsertBoss::parameterValue(std::string_view name) const {
    if (name == "bossNum0") return Decimal(bossNum0);
    if (name == "bossNum1") return Decimal(bossNum1);
    if (name == "bossNum2") return Decimal(bossNum2);
    return std::nullopt;
}
