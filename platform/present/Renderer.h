#pragma once

#include "platform/present/DrawList.h"
#include "platform/present/ImageCache.h"
#include "platform/present/TextCache.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace present {

class FontSet;

struct RendererOptions {
    std::string artDir;                    // where NAME.png files are; empty: <assetDir>/art
    std::vector<std::string> fontFamilies; // empty: kDefaultFontFamilies
};

// Draws draw lists with one SDL renderer, whatever its target (a window or a surface). Owns
// the renderer, its fonts and its texture caches.
class Renderer {
public:
    // Takes ownership of `sdl`, also when it fails. nullptr and `error` when no font is found.
    static std::unique_ptr<Renderer> create(SDL_Renderer* sdl, const RendererOptions& options, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws every item in list order into the back buffer. A list laid out for
    // another size than the output is stretched to it.
    void draw(const DrawList& list);
    // Writes the back buffer as PNG: call after draw and before presenting.
    bool screenshot(const std::string& path, std::string& error);
    bool loadImage(const std::string& name, std::string& error) { return images_->load(name, error); }

    SDL_Renderer* sdl() const { return sdl_; }
    const TextCache& texts() const { return *texts_; }

private:
    Renderer() = default;
    void drawSprite(const DrawItem& item);
    void drawRect(const DrawItem& item);
    void drawText(const DrawItem& item);

    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<TextCache> texts_;
};

} // namespace present
