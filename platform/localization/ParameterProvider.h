#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loc {

// Something on screen that knows the values of some named parameters ("num0", "bossNum1", ...).
// Registered with Localization::addParameterProvider; the provider is owned by the caller and must
// stay alive until it is removed.
class ParameterProvider {
public:
    virtual ~ParameterProvider() = default;

    // The value's text for a name this provider knows, nothing for any other name.
    virtual std::optional<std::string> parameterValue(std::string_view name) const = 0;
};

} // namespace loc
