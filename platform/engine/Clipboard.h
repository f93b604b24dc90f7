#pragma once

#include <optional>
#include <string>

namespace engine {

// The device's clipboard, for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The text on it; nothing when it holds no text or cannot be read.
    virtual std::optional<std::string> text() const = 0;
    // False when the text could not be put on it.
    virtual bool setText(const std::string& text) = 0;
};

// A clipboard of the process's own: headless runs and tests, which must not touch the desktop's.
class InProcessClipboard final : public Clipboard {
public:
    std::optional<std::string> text() const override { return text_; }
    bool setText(const std::string& text) override {
        text_ = text;
        return true;
    }

private:
    std::optional<std::string> text_;
};

} // namespace engine
