/*
 * Keeps a map of scaled, mirrored and tinted copies of images, keyed by everything that changes
 * their pixels. A request either finds its entry or bakes one, and stamps it with the current
 * frame number. The end of a frame uses those stamps to drop old entries and then to get back
 * under the byte cap. All removal goes through one function, which keeps the byte total in step
 * with the map.
 */
#include "platform/present/SpriteBakery.h"

#include "platform/present/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace present {

namespace {

// The pitch counts bytes and may exceed 4 × width, so the row is found in bytes before the cast.
uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// Mirrors and tints in one pass; the tint multiplies each channel as SDL's colour modulation does.
void finish(SDL_Surface* s, bool flipX, uint32_t tint) {
    const uint32_t r = tint >> 16 & 255, g = tint >> 8 & 255, b = tint & 255;
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = rowOf(s, y);
        if (flipX) std::reverse(row, row + s->w);
        if (tint == 0xffffffu) continue;
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x];
            row[x] = (p & 0xff000000u) | ((p >> 16 & 255) * r / 255) << 16 | ((p >> 8 & 255) * g / 255) << 8 |
                     (p & 255) * b / 255;
        }
    }
}

} // namespace

size_t SpriteBakery::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.image);
    h = h * 31 + size_t(k.w);
    h = h * 31 + size_t(k.h);
    h = h * 31 + size_t(k.tint);
    return (h * 2 + size_t(k.flipX)) * 2 + size_t(k.form);
}

SpriteBakery::SpriteBakery(SDL_Renderer* renderer, size_t capBytes, uint32_t keepFrames)
    : renderer_(renderer), capBytes_(capBytes), keepFrames_(keepFrames) {}

SpriteBakery::~SpriteBakery() {
    while (!entries_.empty()) drop(entries_.begin());
}

// Invalidates `it`, so a loop must step past it first. The byte count is read before the erase
// destroys it.
void SpriteBakery::drop(Entries::iterator it) {
    SDL_DestroyTexture(it->second.baking.texture);
    it->second.baking.runs.reset(); // before the pixels it reads
    SDL_FreeSurface(it->second.baking.pixels);
    bytes_ -= it->second.baking.bytes;
    entries_.erase(it);
}

// A failed bake is not stored, so the next call tries again. The returned pointer survives later
// insertions, as map nodes do not move, but ends when its entry is dropped.
const SpriteBakery::Baking* SpriteBakery::get(const Image& image, int w, int h, bool flipX, Color tint, Form form) {
    const Key key{&image, w, h, flipX, form, uint32_t(tint.r) << 16 | uint32_t(tint.g) << 8 | tint.b};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Baking baking;
        if (!bake(baking, image, key)) return nullptr;
        bytes_ += baking.bytes;
        it = entries_.emplace(key, Entry{std::move(baking), 0}).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.baking;
}

// `out` is written only on success.
bool SpriteBakery::bake(Baking& out, const Image& image, const Key& key) {
    const int w = key.w, h = key.h;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    const bool made =
        scaled && (w == image.width && h == image.height ? SDL_BlitSurface(image.pixels, nullptr, scaled, nullptr)
                                                         : SDL_SoftStretchLinear(image.pixels, nullptr, scaled, nullptr)) == 0;
    if (made) {
        // Must come before the texture or the runs are made, since both are built from these
        // pixels.
        finish(scaled, key.flipX, key.tint);
        if (key.form == Form::Texture) texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    }
    if (!made || (key.form == Form::Texture && !texture)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sprite at %d x %d: %s", w, h, SDL_GetError());
        SDL_FreeSurface(scaled);
        return false;
    }
    out.bytes = size_t(w) * size_t(h) * 4;
    if (texture) {
        SDL_SetTextureBlendMode(texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        out.texture = texture;
        SDL_FreeSurface(scaled);
    } else {
        out.pixels = scaled;
        out.runs = std::make_unique<AlphaRuns>(*scaled);
        out.bytes += out.runs->bytes();
    }
    return true;
}

// With `keepFrames_` at 30, a baking last used in frame 10 goes at the end of frame 40.
void SpriteBakery::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();)
        if (frame_ - it->second.lastUsed >= keepFrames_)
            drop(it++);
        else
            ++it;
    if (bytes_ > capBytes_) {
        // Over the cap: the least recently used go first, never one this frame drew.
        std::vector<Entries::iterator> byAge;
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed != frame_) byAge.push_back(it);
        std::sort(byAge.begin(), byAge.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        // Erasing one entry leaves the other stored iterators valid. The total may stay over the
        // cap when this frame's own bakings exceed it.
        for (auto it : byAge) {
            if (bytes_ <= capBytes_) break;
            drop(it);
        }
    }
    ++frame_;
}

// Keys hold the image's address, so an entry left behind could match a later image placed there.
void SpriteBakery::forget(const Image& image) {
    for (auto it = entries_.begin(); it != entries_.end();)
        if (it->first.image == &image)
            drop(it++);
        else
            ++it;
}

} // namespace present
