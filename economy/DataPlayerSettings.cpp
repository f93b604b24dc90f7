/*
 * Converts between a notation and its settings word through one table, so both directions agree.
 */
#include "economy/DataPlayerSettings.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<MoneyNotation, std::string_view>, 3> kNames{{
    {MoneyNotation::Short, "short"},
    {MoneyNotation::Scientific, "scientific"},
    {MoneyNotation::Engineering, "engineering"},
}};
} // namespace

std::string_view NotationName(MoneyNotation notation) {
    for (const auto& [n, name] : kNames)
        if (n == notation) return name;
    // A value outside the table reads as "short".
    return kNames[0].second;
}

std::optional<MoneyNotation> NotationNamed(std::string_view name) {
    for (const auto& [n, text] : kNames)
        if (text == name) return n;
    // Matching is exact, so "Short" gives nullopt and the caller picks the fallback.
    return std::nullopt;
}
