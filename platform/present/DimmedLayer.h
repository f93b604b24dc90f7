#pragma once

#include "platform/present/DrawList.h"

#include <cstddef>
#include <vector>

struct SDL_Surface;

namespace present {

// The frame as it stands once a full-screen dim is drawn, kept as pixels: while a banner is open
// over a city that does not change, a frame starts from this layer instead of drawing the city and
// dimming it again. Items are compared as they stand, so any change under the dim redraws it.
class DimmedLayer {
public:
    DimmedLayer() = default;
    ~DimmedLayer();
    DimmedLayer(const DimmedLayer&) = delete;
    DimmedLayer& operator=(const DimmedLayer&) = delete;

    // When the list's items up to and including `dim` are the ones kept, copies the layer onto
    // `canvas` (of the kept size) and answers true.
    bool restore(const DrawList& list, size_t dim, SDL_Surface& canvas) const;
    // Keeps what `canvas` shows now as the layer of the list's items up to and including `dim`.
    void keep(const DrawList& list, size_t dim, const SDL_Surface& canvas);

private:
    bool matches(const DrawList& list, size_t dim, const SDL_Surface& canvas) const;

    std::vector<DrawItem> items_;
    Color clear_;
    int listW_ = 0, listH_ = 0;
    SDL_Surface* pixels_ = nullptr;
};

} // namespace present
