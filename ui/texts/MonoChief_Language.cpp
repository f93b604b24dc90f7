/*
 * Picks the language in a routine restarted at each enable. The routine waits, listens for the
 * remote terms until they arrive or time runs out, then sets the language. `onLoad` carries the
 * news from the refresh callback to the wait, and `subscription_` records whether that callback is
 * still registered. Disabling ends both the routine and the subscription.
 */
#include "ui/texts/MonoChief_Language.h"

#include "core/Chief.h"
#include "core/GameWorld.h"
#include "core/Wait.h"
#include "platform/ecs/World.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/localization/LanguageChoice.h"
#include "ui/texts/GameLocalization.h"

namespace {
const bool registered = engine::registerScript<MonoChief_Language>("MonoChief_Language");

void Debug(std::string_view line) {
    if (Chief::Use && Chief::Use->debugText2) Chief::Use->debugText2(line);
}
} // namespace

void MonoChief_Language::setup() { UseGameLocalizationForMoneyText(); }

void MonoChief_Language::onEnable() {
    // A routine left from an earlier enable is stopped first, so that two never share `onLoad` and
    // `subscription_`.
    GameWorld().stop(routine_);
    routine_ = GameWorld().run(SetLocalization());
}

void MonoChief_Language::onDisable() {
    GameWorld().stop(routine_);
    Unsubscribe();
}

void MonoChief_Language::onDestroy() { onDisable(); }

void MonoChief_Language::Unsubscribe() {
    if (subscription_) GameLocalization().offRefresh(subscription_);
    // Zero means not subscribed, which makes repeated calls harmless.
    subscription_ = 0;
}

// Stopped when the widget is disabled or destroyed, so `this` outlives every step.
ecs::Routine MonoChief_Language::SetLocalization() {
    co_await ecs::WaitSeconds{kStartDelay};
    loc::Localization& package = GameLocalization();
    const std::optional<std::string>& device = package.deviceLanguage();
    language = device.value_or("");
    Debug("SetLocalization = " + language);
    onLoad = false;
    auto readSwitch = [this, &package] {
        AAA_keyOn_Localization = int(package.integerTerm("AAA_keyOn_Localization").value_or(0));
        onLoad = true;
    };
    Unsubscribe();
    subscription_ = package.onRefresh(readSwitch);
    // The app may have read the remote terms before this level started: no event will come.
    if (package.remoteLoaded()) readSwitch();
    // Ends as soon as `onLoad` is set or after the timeout. A timeout is no failure: the language
    // is still chosen from what the package holds, at the latest about 7 s after enabling.
    co_await Wait::AddFixed(kRemoteTimeout, [this] { return onLoad; });
    Unsubscribe();
    Debug("1");
    const std::vector<std::string> available = package.availableLanguages();
    package.setLanguage(loc::chooseLanguage(device, available));
    Debug(package.language());
    co_await ecs::NextFrame{};
}
