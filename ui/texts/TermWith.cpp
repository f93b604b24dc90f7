/*
 * Fills a term's placeholders through a provider that exists for this one call, so nothing is
 * registered with the shared package.
 */
#include "ui/texts/TermWith.h"

#include "platform/localization/ParameterProvider.h"
#include "platform/localization/Placeholders.h"
#include "ui/texts/GameLocalization.h"

#include <array>
#include <optional>

namespace {
struct Values : loc::ParameterProvider {
    // The list does not own its pairs; they live in the caller's expression, which outlasts the
    // call. With a repeated name the first pair wins.
    std::initializer_list<std::pair<std::string_view, std::string>> values;
    std::optional<std::string> parameterValue(std::string_view name) const override {
        for (const auto& [key, value] : values)
            if (key == name) return value;
        return std::nullopt;
    }
};
} // namespace

std::string TermWith(std::string_view term, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    Values provider;
    provider.values = values;
    const std::array<const loc::ParameterProvider*, 1> providers{&provider};
    return loc::fillPlaceholders(GameLocalization().translate(term), providers);
}
