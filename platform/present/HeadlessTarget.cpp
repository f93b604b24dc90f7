/*
 * Draws frames into a plain SDL surface in memory through SDL's software renderer, with no events
 * and no waiting. openHeadless() makes the surface, the SDL renderer on it and the Renderer in
 * that order; HeadlessTarget then owns them and releases them in reverse.
 */
#include "platform/present/FrameTarget.h"

#include "platform/present/Renderer.h"

#include <SDL.h>

namespace present {

namespace {

class HeadlessTarget final : public FrameTarget {
public:
    HeadlessTarget(std::unique_ptr<Renderer> renderer, SDL_Surface* surface)
        : FrameTarget(std::move(renderer)), surface_(surface) {}
    ~HeadlessTarget() override {
        // The software renderer draws into the surface: it goes first.
        releaseRenderer();
        SDL_FreeSurface(surface_);
    }

    OutputSize outputSize() const override { return {surface_->w, surface_->h}; }
    FrameEvents pollEvents() override { return {}; }
    void present() override {}
    void skip() override {}

private:
    SDL_Surface* surface_;
};

} // namespace

std::unique_ptr<FrameTarget> openHeadless(const TargetOptions& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "headless output size must be positive, not " + std::to_string(options.width) + " x " +
                std::to_string(options.height);
        return nullptr;
    }
    // This format has its colour channels where ARGB8888 has them, which Renderer requires before
    // it writes sprites straight onto a canvas.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        // The surface may be null here, which SDL_FreeSurface accepts.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto renderer = Renderer::create(sdl, {options.artDir, options.fontFamilies, surface}, error);
    if (!renderer) {
        // Renderer::create has already destroyed the SDL renderer when it fails, so only the
        // surface is left to free.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessTarget>(std::move(renderer), surface);
}

} // namespace present
