#include "ui/texts/MonoIncomeRate.h"

#include "core/GameWorld.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/TermWith.h"

#include <cstdio>

namespace {
const bool registered = engine::registerScript<MonoIncomeRate>("MonoIncomeRate");

float Multiplier() { return DataGame::Use ? DataGame::Use->dailyReward_moneyGetXMulti : 1.0f; }

// "1.2" with the language's decimal mark ("1,2").
std::string MultiplierText(float multiplier) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", double(multiplier));
    std::string out = text;
    const std::string mark = GameLocalization().translate("txt_UI_money_decimalMark");
    if (const size_t dot = out.find('.'); dot != std::string::npos && !mark.empty()) out.replace(dot, 1, mark);
    return out;
}
} // namespace

void MonoIncomeRate::configure(const engine::Fields& fields) { fields.object("badge", badge); }

void MonoIncomeRate::setup() {
    multiplier_ = Multiplier();
    multiplierWatch_ = GameWorld().watch(Multiplier, [this](float multiplier) {
        if (multiplier > multiplier_ && multiplier > 1) ShowBadge(multiplier);
        multiplier_ = multiplier;
    });
}

void MonoIncomeRate::onEnable() {
    Refresh();
    routine_ = GameWorld().run(EverySecond());
}

void MonoIncomeRate::onDisable() {
    GameWorld().stop(routine_);
    GameWorld().stop(badgeGoes_);
    HideBadge();
}

// The badge stands in the rate's place inside the counter, the rate's figure hidden meanwhile:
// under the counter it ran over the bar's edge and under the sign-in plate.
void MonoIncomeRate::HideBadge() {
    if (badge) badge->setActive(false);
    if (object().text) object().text->enabled = true;
}

void MonoIncomeRate::onDestroy() {
    GameWorld().stop(routine_);
    GameWorld().stop(badgeGoes_);
    GameWorld().watchers().unwatch(multiplierWatch_);
}

void MonoIncomeRate::Refresh() {
    if (!object().text) return;
    const BigInteger income = DataValueUtils::IncomePerSecond();
    object().text->text =
        income > 0 ? TermWith("txt_UI_income_rate", {{"rate", DataValueUtils::BigIntToString(income)}}) : std::string();
}

void MonoIncomeRate::ShowBadge(float multiplier) {
    if (!badge || !badge->text) return;
    badge->text->text = TermWith("txt_UI_income_boost", {{"x", MultiplierText(multiplier)}});
    badge->setActive(true);
    if (object().text) object().text->enabled = false;
    GameWorld().stop(badgeGoes_);
    // Stopped with the widget, whose child the badge is.
    badgeGoes_ = GameWorld().delay(kBadgeSeconds, [this] { HideBadge(); });
    Refresh(); // the rate the badge gives way to is already the raised one
}

// Stopped when the widget is disabled or destroyed, so the object outlives every wait.
ecs::Routine MonoIncomeRate::EverySecond() {
    for (;;) {
        co_await ecs::WaitSeconds{1};
        Refresh();
    }
}
