#pragma once

#include "platform/engine/Clipboard.h"

namespace present {

// The device's clipboard: the desktop's through SDL, which needs the window's video subsystem
// (SystemClipboard.cpp), or the browser's (BrowserClipboard.cpp).
class SystemClipboard final : public engine::Clipboard {
public:
    std::optional<std::string> text() const override;
    bool setText(const std::string& text) override;
};

} // namespace present
