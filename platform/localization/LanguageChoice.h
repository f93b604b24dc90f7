#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace loc {

// The language to play in: the device's language when we ship a translation for it, else English.
// deviceLanguage is the table name of the device language (languageFromPosixLocale, or the
// --language flag), nothing when the device speaks a language outside the table.
// availableLanguages is Localization::availableLanguages().
//
// Call it after the remote source has been read (or has timed out); the remote switch
// "AAA_keyOn_Localization" does not change the outcome: a player whose language we ship gets it.
std::string chooseLanguage(const std::optional<std::string>& deviceLanguage,
                           std::span<const std::string> availableLanguages);

} // namespace loc
