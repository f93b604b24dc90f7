#pragma once

#include "platform/engine/Clipboard.h"

namespace present {

// The desktop's clipboard through SDL; needs the window's video subsystem.
class SystemClipboard final : public engine::Clipboard {
public:
    std::optional<std::string> text() const override;
    bool setText(const std::string& text) override;
};

} // namespace present
