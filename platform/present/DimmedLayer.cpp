#include "platform/present/DimmedLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace present {

DimmedLayer::~DimmedLayer() { SDL_FreeSurface(pixels_); }

bool DimmedLayer::matches(const DrawList& list, size_t dim, const SDL_Surface& canvas) const {
    return pixels_ && pixels_->w == canvas.w && pixels_->h == canvas.h &&
           pixels_->format->format == canvas.format->format && list.width == listW_ && list.height == listH_ &&
           list.clear == clear_ && dim + 1 == items_.size() &&
           std::equal(items_.begin(), items_.end(), list.items.begin());
}

bool DimmedLayer::restore(const DrawList& list, size_t dim, SDL_Surface& canvas) const {
    if (!matches(list, dim, canvas)) return false;
    for (int y = 0; y < canvas.h; ++y)
        std::memcpy(static_cast<uint8_t*>(canvas.pixels) + y * canvas.pitch,
                    static_cast<const uint8_t*>(pixels_->pixels) + y * pixels_->pitch, size_t(canvas.w) * 4);
    return true;
}

void DimmedLayer::keep(const DrawList& list, size_t dim, const SDL_Surface& canvas) {
    if (!pixels_ || pixels_->w != canvas.w || pixels_->h != canvas.h ||
        pixels_->format->format != canvas.format->format) {
        SDL_FreeSurface(pixels_);
        pixels_ = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, canvas.format->format);
    }
    items_.clear();
    if (!pixels_ || canvas.format->BytesPerPixel != 4) return;
    for (int y = 0; y < canvas.h; ++y)
        std::memcpy(static_cast<uint8_t*>(pixels_->pixels) + y * pixels_->pitch,
                    static_cast<const uint8_t*>(canvas.pixels) + y * canvas.pitch, size_t(canvas.w) * 4);
    items_.assign(list.items.begin(), list.items.begin() + std::ptrdiff_t(dim) + 1);
    clear_ = list.clear;
    listW_ = list.width;
    listH_ = list.height;
}

} // namespace present
