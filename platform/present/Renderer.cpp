#include "platform/present/Renderer.h"

#include "platform/present/AssetPaths.h"
#include "platform/present/FontSet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace present {

namespace {

SDL_FRect centredRect(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, w, h}; }

void applyColor(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Renderer* sdl, const RendererOptions& options, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer);
    renderer->sdl_ = sdl;
    renderer->fonts_ = FontSet::find(options.fontFamilies.empty() ? kDefaultFontFamilies : options.fontFamilies, error);
    if (!renderer->fonts_)
        return nullptr;
    std::string artDir = options.artDir.empty() ? assetDir() + "/art" : options.artDir;
    renderer->images_ = std::make_unique<ImageCache>(sdl, artDir);
    renderer->texts_ = std::make_unique<TextCache>(sdl, *renderer->fonts_);
    return renderer;
}

Renderer::~Renderer() {
    // Textures before the renderer that made them.
    texts_.reset();
    images_.reset();
    fonts_.reset();
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
}

void Renderer::draw(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    SDL_RenderSetScale(sdl_, list.width > 0 ? float(outW) / list.width : 1.0f,
                       list.height > 0 ? float(outH) / list.height : 1.0f);
    SDL_SetRenderDrawColor(sdl_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    SDL_RenderClear(sdl_);
    for (const auto& item : list.items) {
        if (item.color.a == 0)
            continue;
        switch (item.kind) {
        case DrawItem::Kind::Sprite: drawSprite(item); break;
        case DrawItem::Kind::Rect: drawRect(item); break;
        case DrawItem::Kind::Text: drawText(item); break;
        }
    }
    texts_->endFrame();
}

void Renderer::drawSprite(const DrawItem& item) {
    const Image* image = images_->get(item.image);
    float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (!image || fill <= 0 || item.w <= 0 || item.h <= 0)
        return;
    // The visible part is the left part on screen, which is the right part of a mirrored image.
    int srcW = std::max(1, int(std::lround(image->width * fill)));
    SDL_Rect src{item.flipX ? image->width - srcW : 0, 0, srcW, image->height};
    SDL_FRect dst = centredRect(item.x, item.y, item.w, item.h);
    dst.w *= fill;
    // Rotate about the whole image's centre, so a filling bar turns as one piece.
    SDL_FPoint centre{item.w / 2, item.h / 2};
    applyColor(image->texture, item.color);
    SDL_SetTextureBlendMode(image->texture, image->opaque && item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software renderer's rotating path copies through scratch surfaces: keep it for what turns.
    if (item.rotationDeg == 0 && !item.flipX)
        SDL_RenderCopyF(sdl_, image->texture, &src, &dst);
    else
        SDL_RenderCopyExF(sdl_, image->texture, &src, &dst, item.rotationDeg, &centre,
                          item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::drawRect(const DrawItem& item) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, item.color.r, item.color.g, item.color.b, item.color.a);
    if (item.rotationDeg == 0) {
        SDL_FRect rect = centredRect(item.x, item.y, item.w, item.h);
        SDL_RenderFillRectF(sdl_, &rect);
        return;
    }
    float rad = item.rotationDeg * float(M_PI) / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    SDL_Color color{item.color.r, item.color.g, item.color.b, item.color.a};
    SDL_Vertex v[4];
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        float dx = corners[i][0] * item.w / 2, dy = corners[i][1] * item.h / 2;
        v[i] = {{item.x + dx * c - dy * s, item.y + dx * s + dy * c}, color, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, nullptr, v, 4, indices, 6);
}

void Renderer::drawText(const DrawItem& item) {
    if (item.text.empty())
        return;
    const TextTexture& text = texts_->get(item, item.w > 0 ? int(std::lround(item.w)) : 0);
    if (!text.texture)
        return;
    // Aligned inside the item's box horizontally, centred vertically.
    float left = item.x - item.w / 2;
    float x = item.align == TextAlign::Left     ? left
              : item.align == TextAlign::Right ? left + item.w - text.width
                                                : item.x - text.width / 2.0f;
    SDL_FRect dst{x, item.y - text.height / 2.0f, float(text.width), float(text.height)};
    SDL_FPoint centre{item.x - dst.x, item.y - dst.y};
    SDL_SetTextureAlphaMod(text.texture, item.color.a);
    if (item.rotationDeg == 0)
        SDL_RenderCopyF(sdl_, text.texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(sdl_, text.texture, nullptr, &dst, item.rotationDeg, &centre, SDL_FLIP_NONE);
}

bool Renderer::screenshot(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok = false;
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        error = "screenshot: cannot read the frame: " + std::string(SDL_GetError());
    } else {
        // What a player sees is opaque, whatever alpha the target kept.
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < w; ++x)
                row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok)
            error = "screenshot: cannot write " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace present
