/*
 * Keeps one scaled, optionally mirrored copy of an image for each size asked for. get looks the
 * copy up or bakes it, and stamps it with the current frame. endFrame frees the copies whose stamp
 * is too old, then advances the counter, so it has to run once per frame.
 */
#include "platform/present/SpriteBakery.h"

#include "platform/present/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace present {

namespace {

// Reverses whole 32-bit pixels, so the surface must have four bytes per pixel; rows are found by
// pitch, which may exceed w * 4.
void mirror(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        std::reverse(row, row + s->w);
    }
}

} // namespace

size_t SpriteBakery::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.image);
    h = h * 31 + size_t(k.w);
    h = h * 31 + size_t(k.h);
    return h * 2 + size_t(k.flipX);
}

SpriteBakery::SpriteBakery(SDL_Renderer* renderer, uint32_t keepFrames)
    : renderer_(renderer), keepFrames_(keepFrames) {}

SpriteBakery::~SpriteBakery() {
    for (auto& [key, entry] : entries_) release(entry.baking);
}

// The runs go with their entry; they never read the pixels on the way.
void SpriteBakery::release(const Baking& baking) {
    SDL_DestroyTexture(baking.texture);
    SDL_FreeSurface(baking.pixels);
}

const SpriteBakery::Baking* SpriteBakery::get(const Image& image, int w, int h, bool flipX) {
    Key key{&image, w, h, flipX};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Baking baking;
        // A failure leaves no entry, so the next request tries again.
        if (!bake(baking, image, w, h, flipX)) return nullptr;
        it = entries_.emplace(key, Entry{std::move(baking), 0}).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.baking;
}

bool SpriteBakery::bake(Baking& out, const Image& image, int w, int h, bool flipX) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (scaled &&
        (w == image.width && h == image.height ? SDL_BlitSurface(image.pixels, nullptr, scaled, nullptr)
                                               : SDL_SoftStretchLinear(image.pixels, nullptr, scaled, nullptr)) == 0) {
        if (flipX) mirror(scaled);
        texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    }
    // Reached with no texture whichever step failed; SDL_FreeSurface accepts the null surface of a
    // failed creation.
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sprite at %d x %d: %s", w, h, SDL_GetError());
        SDL_FreeSurface(scaled);
        return false;
    }
    SDL_SetTextureBlendMode(texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    out.texture = texture;
    if (image.opaque) {
        SDL_FreeSurface(scaled);
    } else {
        out.pixels = scaled;
        out.runs = std::make_unique<AlphaRuns>(*scaled);
    }
    return true;
}

void SpriteBakery::endFrame() {
    std::erase_if(entries_, [this](auto& entry) {
        // With keepFrames_ at 30, a baking last used in frame 10 survives the end of frame 39 and
        // goes at the end of frame 40.
        if (frame_ - entry.second.lastUsed < keepFrames_) return false;
        // Erasing the entry frees only the runs, so the SDL handles are released first.
        release(entry.second.baking);
        return true;
    });
    ++frame_;
}

} // namespace present
