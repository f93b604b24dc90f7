#pragma once

#include "platform/present/DrawList.h"
#include "platform/present/FrameCulling.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace present {

// The frame as it stands once a full-screen dim is drawn, kept as pixels with the items drawn into
// it and the boxes they touch: while a banner is open, a frame starts from this layer and redraws
// under the dim only where items changed (a money text, a filling bar), instead of drawing the
// whole city and dimming it again. Items are compared as they stand.
class DimmedLayer {
public:
    // The output box of item i of the list, as the renderer draws it.
    using Boxes = std::function<PixelBox(size_t)>;

    DimmedLayer() = default;
    ~DimmedLayer();
    DimmedLayer(const DimmedLayer&) = delete;
    DimmedLayer& operator=(const DimmedLayer&) = delete;

    // Where the kept layer differs from the list's items up to and including `dim` (the old and the
    // new box of each changed item, within the output; empty when nothing changed). nullopt when
    // the layer cannot serve (none kept, another output or list size, other items or another dim)
    // or redrawing there would cost about as much as the whole.
    std::optional<std::vector<PixelBox>> changes(const DrawList& list, size_t dim, const Boxes& box,
                                                 const SDL_Surface& canvas) const;
    // Copies the kept pixels onto `canvas`, which has the kept size and format (changes answered).
    void restore(SDL_Surface& canvas) const;
    // Keeps what `canvas` shows now as the layer of the list's items up to and including `dim`.
    void keep(const DrawList& list, size_t dim, const Boxes& box, const SDL_Surface& canvas);
    // The same after restore and redrawing `regions` (as `changes` answered): only they are copied.
    void update(const DrawList& list, size_t dim, const Boxes& box, const SDL_Surface& canvas,
                const std::vector<PixelBox>& regions);

private:
    std::vector<DrawItem> items_;
    std::vector<PixelBox> boxes_;
    Color clear_;
    int listW_ = 0, listH_ = 0;
    SDL_Surface* pixels_ = nullptr;
};

} // namespace present
