#include "ui/texts/MonoIncomeRate.h"

#include "core/GameWorld.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/TermWith.h"

namespace {
const bool registered = engine::registerScript<MonoIncomeRate>("MonoIncomeRate");
} // namespace

void MonoIncomeRate::onEnable() {
    Refresh();
    routine_ = GameWorld().run(EverySecond());
}

void MonoIncomeRate::onDisable() { GameWorld().stop(routine_); }

void MonoIncomeRate::onDestroy() { GameWorld().stop(routine_); }

void MonoIncomeRate::Refresh() {
    if (!object().text) return;
    const BigInteger income = DataValueUtils::IncomePerSecond();
    object().text->text =
        income > 0 ? TermWith("txt_UI_income_rate", {{"rate", DataValueUtils::BigIntToString(income)}})
                   : std::string();
}

// Stopped when the widget is disabled or destroyed, so the object outlives every wait.
ecs::Routine MonoIncomeRate::EverySecond() {
    for (;;) {
        co_await ecs::WaitSeconds{1};
        Refresh();
    }
}
