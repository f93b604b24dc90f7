/*
 * Passes text between std::string and SDL's clipboard.
 */
#include "platform/present/SystemClipboard.h"

#include <SDL.h>

namespace present {

std::optional<std::string> SystemClipboard::text() const {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // SDL hands over a buffer the caller must free, so the text is copied first.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

bool SystemClipboard::setText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

} // namespace present
