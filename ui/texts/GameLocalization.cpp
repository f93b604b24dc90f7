#include "ui/texts/GameLocalization.h"

#include "economy/DataValueUtils.h"

loc::Localization& GameLocalization() {
    static loc::Localization package;
    return package;
}

void UseGameLocalizationForMoneyText() {
    DataValueUtils::SetTranslator([](std::string_view key) { return GameLocalization().translate(key); });
}
