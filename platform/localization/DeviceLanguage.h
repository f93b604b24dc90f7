#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace loc {

// The language every term has a text in, and the one we keep when the device's is not shipped.
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kRussian = "Russian";

// The names of the device-language table; a translation file is named after one of them.
inline constexpr std::array<std::string_view, 13> kDeviceLanguages = {
    "Chinese", "English", "Finnish",    "French",  "German",  "Italian", "Japanese",
    "Korean",  "Polish",  "Portuguese", "Russian", "Spanish", "Turkish"};

// Maps a POSIX locale ("ru_RU.UTF-8", "pt_BR", "de", "sr@latin") to the table's language name.
// "C", "POSIX" and an empty or unreadable locale are an unrecognised language and give "English";
// a real language outside the table ("nl_NL.UTF-8") gives nothing.
std::optional<std::string> languageFromPosixLocale(std::string_view locale);

// The locale that decides the language of messages, by POSIX precedence: LC_ALL, then LC_MESSAGES,
// then LANG; empty when none is set. GNU's LANGUAGE priority list is not read.
std::string messagesLocaleFromEnvironment();

// The device language as the app reports it to Localization::setDeviceLanguage. languageFlag is the
// --language value: a table name ("Russian", any case) or a POSIX locale ("ru_RU.UTF-8"); when it is
// empty the environment's messages locale decides.
std::optional<std::string> deviceLanguage(std::string_view languageFlag);

} // namespace loc
