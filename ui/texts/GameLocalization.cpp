/*
 * Fetches the localisation package from the current session on every call, the money-text
 * translator included, so no reference is kept between calls.
 */
#include "ui/texts/GameLocalization.h"

#include "economy/DataValueUtils.h"
#include "platform/session/Session.h"

loc::Localization& GameLocalization() { return Session::Current().Get<loc::Localization>(); }

void UseGameLocalizationForMoneyText() {
    DataValueUtils::SetTranslator([](std::string_view key) { return GameLocalization().translate(key); });
}
