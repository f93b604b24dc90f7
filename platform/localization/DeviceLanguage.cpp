/*
 * Turns the language flag, or the environment's locale when the flag is empty, into a language
 * name from the table. A flag is compared with the names first and read as a locale only when none
 * matches. Letter tests and case folding are plain ASCII, so the C locale has no effect on them.
 */
#include "platform/localization/DeviceLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace loc {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kIsoToName = {{
    {"zh", "Chinese"},
    {"en", "English"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"es", "Spanish"},
    {"tr", "Turkish"},
}};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::optional<std::string> languageFromPosixLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@");
    // Without a separator end is npos and the whole string is taken: "pt_BR" gives "pt", "de"
    // stays "de".
    const std::string_view code = locale.substr(0, end);

    const bool readable = (code.size() == 2 || code.size() == 3) && isLetter(code[0]) && isLetter(code[1]) &&
                          (code.size() == 2 || isLetter(code[2]));
    if (!readable) return std::string(kEnglish); // "C", "POSIX", "" and garbage

    std::string iso;
    for (char c : code) iso += lower(c);
    for (const auto& [isoCode, name] : kIsoToName) {
        if (iso == isoCode) return std::string(name);
    }
    return std::nullopt;
}

std::string messagesLocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to the empty string counts as unset, so the next one is tried.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::optional<std::string> deviceLanguage(std::string_view languageFlag) {
    if (languageFlag.empty()) return languageFromPosixLocale(messagesLocaleFromEnvironment());
    for (std::string_view name : kDeviceLanguages) {
        // The sizes are compared first because std::equal reads as many characters of the flag as
        // the name has.
        const bool same =
            name.size() == languageFlag.size() && std::equal(name.begin(), name.end(), languageFlag.begin(),
                                                             [](char a, char b) { return lower(a) == lower(b); });
        if (same) return std::string(name);
    }
    // A longer word outside the table, such as "Dutch", is no readable locale and ends as English,
    // while "nl" gives nothing.
    return languageFromPosixLocale(languageFlag);
}

} // namespace loc
