#include "platform/present/SystemClipboard.h"

#include <emscripten.h>

#include <cstdlib>

namespace present {

namespace {

// The browser reads its clipboard only asynchronously, so the page keeps a copy
// (web/clipboard.js), read again whenever the page comes back and each time the game reads
// it: the text copied in another app is there by the time the player has come back to tap Paste.
EM_JS(char*, ClipboardCopy, (), {
    const text = Module.turfClipboard.read();
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});

EM_JS(int, ClipboardWrite, (const char* text), { return Module.turfClipboard.write(UTF8ToString(text)) ? 1 : 0; });

} // namespace

std::optional<std::string> SystemClipboard::text() const {
    char* text = ClipboardCopy();
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

bool SystemClipboard::setText(const std::string& text) { return ClipboardWrite(text.c_str()) != 0; }

} // namespace present
