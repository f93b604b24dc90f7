#pragma once

#include "platform/present/DimmedLayer.h"
#include "platform/present/DrawList.h"
#include "platform/present/FrameCulling.h"
#include "platform/present/ImageCache.h"
#include "platform/present/SpriteBakery.h"
#include "platform/present/TextCache.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace present {

class FontSet;

struct RendererOptions {
    std::string artDir;                    // where NAME.png files are; empty: <assetDir>/art
    std::vector<std::string> fontFamilies; // empty: kDefaultFontFamilies
    // The surface a software renderer draws into, when the caller owns it: translucent rectangles
    // (the dim behind a banner) are then shaded on it in one pass. It must outlive the renderer.
    SDL_Surface* canvas = nullptr;
    // A software renderer's window: its surface, which a resize replaces, is then the canvas.
    SDL_Window* window = nullptr;
};

// Draws draw lists with one SDL renderer, whatever its target (a window or a surface). Owns
// the renderer, its fonts and its texture caches.
//
// A frame draws only what shows (nothing outside the output, nothing under a later opaque item),
// copies opaque items without blending, and copies each sprite 1:1 from a baking at its size on
// screen, its tint baked in. On a canvas, sprites (faded, turned or not) are written by our own
// loops, translucent rectangles are shaded in one pass and the frame under a full-screen dim is
// kept, redrawn only where it changes.
class Renderer {
public:
    // Takes ownership of `sdl`, also when it fails. nullptr and `error` when no font is found.
    static std::unique_ptr<Renderer> create(SDL_Renderer* sdl, const RendererOptions& options, std::string& error);
    // The same with the fonts found already (FontSet::find of the options' families).
    static std::unique_ptr<Renderer> create(SDL_Renderer* sdl, const RendererOptions& options,
                                            std::unique_ptr<FontSet> fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws every item in list order into the back buffer. A list laid out for
    // another size than the output is stretched to it.
    void draw(const DrawList& list);
    // Writes the back buffer as PNG: call after draw and before presenting.
    bool screenshot(const std::string& path, std::string& error);
    // The back buffer as opaque 0xAARRGGBB pixels, row by row from the top: call after draw.
    bool readPixels(std::vector<uint32_t>& pixels, int& width, int& height, std::string& error);
    bool loadImage(const std::string& name, std::string& error) { return images_->load(name, error); }

    SDL_Renderer* sdl() const { return sdl_; }
    const TextCache& texts() const { return *texts_; }
    const SpriteBakery& sprites() const { return *sprites_; }
    const ImageCache& images() const { return *images_; }

private:
    Renderer() = default;
    std::optional<size_t> findDim(const DrawList& list) const;
    PixelBox boxAt(const DrawList& list, size_t i);
    PixelBox box(const DrawItem& item);
    std::optional<PixelBox> cover(const DrawItem& item);
    PixelBox upright(float x, float y, float w, float h) const;
    PixelBox turned(float x0, float y0, float w, float h, float cx, float cy, float deg) const;
    const TextTexture* textOf(const DrawItem& item);
    void redrawUnderDim(const DrawList& list, size_t dim, const PixelBox& region, bool clear);
    void drawItem(const DrawItem& item);
    void drawSprite(const DrawItem& item);
    void drawRect(const DrawItem& item);
    void drawText(const DrawItem& item);

    SDL_Renderer* sdl_ = nullptr;
    SDL_Surface* canvas_ = nullptr;
    SDL_Window* window_ = nullptr;
    float scaleX_ = 1, scaleY_ = 1; // list pixels to output pixels
    std::vector<char> shown_, shownUnderDim_;
    std::vector<std::optional<PixelBox>> boxes_; // of this frame's items, as far as asked for
    PixelBox output_, clip_; // the pixels written directly onto the canvas land within clip_
    std::vector<const std::string*> prefetch_; // art names on the output this frame
    DimmedLayer layer_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<SpriteBakery> sprites_;
    std::unique_ptr<TextCache> texts_;
};

} // namespace present
