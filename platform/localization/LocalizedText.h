#pragma once

#include <string_view>

namespace loc {

// A text on screen bound to a term. Localization::relocalizeAll hands every registered text its
// term's current translation with the parameters filled in. The text is owned by the caller and
// must stay registered only while alive (remove it in its destructor or when disabled).
class LocalizedText {
public:
    virtual ~LocalizedText() = default;

    virtual std::string_view term() const = 0;
    virtual void showLocalized(std::string_view text) = 0;
};

} // namespace loc
