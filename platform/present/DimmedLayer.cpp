/*
 * Keeps the pixels of a frame up to its dim, so that a later frame can redraw just the parts that
 * differ. A frame first asks for the changes: without an answer it is drawn in full and kept,
 * otherwise the kept pixels are restored, the regions redrawn and the layer updated. Stored items,
 * boxes and pixels must describe the same frame, or later comparisons would miss changes.
 */
#include "platform/present/DimmedLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace present {

namespace {

// The smallest box holding both; an empty one adds nothing.
PixelBox around(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

long area(const PixelBox& b) { return b.empty() ? 0 : long(b.x1 - b.x0) * (b.y1 - b.y0); }

// Counts 4 bytes a pixel and does no clipping, so the box must lie within both surfaces.
void copyBox(const SDL_Surface& from, SDL_Surface& to, const PixelBox& b) {
    for (int y = b.y0; y < b.y1; ++y)
        std::memcpy(static_cast<uint8_t*>(to.pixels) + y * to.pitch + b.x0 * 4,
                    static_cast<const uint8_t*>(from.pixels) + y * from.pitch + b.x0 * 4, size_t(b.x1 - b.x0) * 4);
}

} // namespace

DimmedLayer::~DimmedLayer() { SDL_FreeSurface(pixels_); }

std::optional<std::vector<PixelBox>> DimmedLayer::changes(const DrawList& list, size_t dim, const Boxes& box,
                                                          const SDL_Surface& canvas) const {
    // An emptied items_ also fails here, since dim + 1 is at least 1.
    if (!pixels_ || pixels_->w != canvas.w || pixels_->h != canvas.h ||
        pixels_->format->format != canvas.format->format || list.width != listW_ || list.height != listH_ ||
        list.clear != clear_ || dim + 1 != items_.size())
        return std::nullopt;
    const PixelBox output{0, 0, canvas.w, canvas.h};
    std::vector<PixelBox> regions;
    long redrawn = 0;
    for (size_t i = 0; i <= dim; ++i) {
        if (list.items[i] == items_[i]) continue;
        // The old box is included because an item that moved or shrank uncovers what lay beneath
        // it.
        const PixelBox region = around(boxes_[i], box(i)).overlap(output);
        if (region.empty()) continue;
        // Beyond about half the output, one pass over everything is cheaper than many over parts.
        redrawn += area(region);
        // Overlapping regions count twice. On a 1000 x 800 output the limit is 400000 pixels, so
        // two regions of 250000 call for a full redraw.
        if (redrawn > area(output) / 2) return std::nullopt;
        regions.push_back(region);
    }
    return regions;
}

void DimmedLayer::restore(SDL_Surface& canvas) const { copyBox(*pixels_, canvas, {0, 0, canvas.w, canvas.h}); }

void DimmedLayer::keep(const DrawList& list, size_t dim, const Boxes& box, const SDL_Surface& canvas) {
    if (!pixels_ || pixels_->w != canvas.w || pixels_->h != canvas.h ||
        pixels_->format->format != canvas.format->format) {
        SDL_FreeSurface(pixels_);
        pixels_ = SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, canvas.format->format);
    }
    // Clearing first marks the layer as unusable, so an early return below leaves changes
    // answering nullopt.
    items_.clear();
    if (!pixels_ || canvas.format->BytesPerPixel != 4) return;
    copyBox(canvas, *pixels_, {0, 0, canvas.w, canvas.h});
    items_.assign(list.items.begin(), list.items.begin() + std::ptrdiff_t(dim) + 1);
    boxes_.resize(dim + 1);
    for (size_t i = 0; i <= dim; ++i) boxes_[i] = box(i);
    clear_ = list.clear;
    listW_ = list.width;
    listH_ = list.height;
}

void DimmedLayer::update(const DrawList& list, size_t dim, const Boxes& box, const SDL_Surface& canvas,
                         const std::vector<PixelBox>& regions) {
    // Relies on changes having just accepted this list, dim and canvas: sizes, format and item
    // count are not checked again.
    for (const PixelBox& region : regions) copyBox(canvas, *pixels_, region);
    for (size_t i = 0; i <= dim; ++i)
        if (list.items[i] != items_[i]) {
            // Items changed outside the output have no region but are still recorded, so the next
            // comparison starts from their current state and box.
            items_[i] = list.items[i];
            boxes_[i] = box(i);
        }
}

} // namespace present
