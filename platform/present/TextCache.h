#pragma once

#include "platform/present/DrawList.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace present {

class FontSet;

// How a text item comes out: the size of its lines and the pixel size it is drawn at (below the
// item's own when it shrank to fit).
struct TextExtent {
    int width = 0, height = 0;
    float px = 0;
};

// The extent of a text item laid out as TextCache::get lays it out, without drawing it.
TextExtent measureText(FontSet& fonts, const DrawItem& item, int wrapWidth);

struct TextTexture {
    SDL_Texture* texture = nullptr; // nullptr for a text with nothing to show
    int width = 0, height = 0;
};

// Rendered texts, one texture per distinct (text, size, colour, alignment, weight, wrap width),
// so a frame whose texts did not change renders no glyphs. A texture unused for `keepFrames`
// frames is dropped at endFrame. Owns its textures; renderer and fonts must outlive the cache.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontSet& fonts, uint32_t keepFrames = 120);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text item; lines wrap at `wrapWidth` pixels when it is above 0 (an
    // autoSize item without a height keeps one line and shrinks to its width instead). Alpha
    // is left to the caller (texture alpha modulation), so fades reuse the texture.
    const TextTexture& get(const DrawItem& item, int wrapWidth);
    void endFrame();

    size_t size() const { return entries_.size(); }
    uint64_t renders() const { return renders_; } // textures made so far: cache misses

private:
    struct Entry {
        std::string key;
        TextTexture text;
        uint64_t lastUsed = 0;
    };
    using Entries = std::list<Entry>;
    TextTexture render(const DrawItem& item, int wrapWidth);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    uint32_t keepFrames_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
    // Most recently used first, so endFrame drops the stale ones from the back without walking
    // the texts a producing city leaves behind (a changed sum every frame).
    Entries entries_;
    std::unordered_map<std::string_view, Entries::iterator> index_; // views of the entries' keys
};

} // namespace present
