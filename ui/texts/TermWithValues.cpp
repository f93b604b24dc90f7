/*
 * Replaces placeholders by plain text search, one pair after another.
 */
#include "ui/texts/TermWithValues.h"

#include "ui/texts/GameLocalization.h"

std::string TermWithValues(std::string_view term,
                           const std::vector<std::pair<std::string_view, std::string>>& values) {
    std::string text = GameLocalization().translate(term);
    // The search resumes behind the inserted value, so a value containing its own placeholder is
    // not expanded again.
    for (const auto& [name, value] : values)
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    return text;
}
