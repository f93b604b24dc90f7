/*
 * Takes the device's language only when the list holds exactly that name, case included, and
 * otherwise returns English without checking that it is listed.
 */
#include "platform/localization/LanguageChoice.h"

#include "platform/localization/DeviceLanguage.h"

#include <algorithm>

namespace loc {

std::string chooseLanguage(const std::optional<std::string>& deviceLanguage,
                           std::span<const std::string> availableLanguages) {
    if (deviceLanguage &&
        std::find(availableLanguages.begin(), availableLanguages.end(), *deviceLanguage) != availableLanguages.end()) {
        return *deviceLanguage;
    }
    return std::string(kEnglish);
}

} // namespace loc
