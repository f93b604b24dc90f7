#include "platform/present/SpriteBakery.h"

#include "platform/present/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace present {

namespace {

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

SpriteBakery::SpriteBakery(SDL_Renderer* renderer, uint32_t keepFrames) : renderer_(renderer), keepFrames_(keepFrames) {}

SpriteBakery::~SpriteBakery() {
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteBakery::get(const Image& image, int w, int h, bool flipX) {
    Key key{&image, w, h, flipX};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        SDL_Texture* texture = bake(image, w, h, flipX);
        if (!texture)
            return nullptr;
        it = entries_.emplace(key, Entry{texture, 0}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* SpriteBakery::bake(const Image& image, int w, int h, bool flipX) {
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (scaled && (w == image.width && h == image.height ? SDL_BlitSurface(image.pixels, nullptr, scaled, nullptr)
                                                         : SDL_SoftStretchLinear(image.pixels, nullptr, scaled, nullptr)) == 0) {
        if (flipX)
            mirror(scaled);
        texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, image.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    else
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sprite at %d x %d: %s", w, h, SDL_GetError());
    SDL_FreeSurface(scaled);
    return texture;
}

void SpriteBakery::endFrame() {
    std::erase_if(entries_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed < keepFrames_)
            return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    ++frame_;
}

} // namespace present
