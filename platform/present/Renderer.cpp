#include "platform/present/Renderer.h"

#include "platform/present/AssetPaths.h"
#include "platform/present/FontSet.h"
#include "platform/present/ShadeRect.h"
#include "platform/present/TurnedSprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace present {

namespace {

SDL_FRect centredRect(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, w, h}; }

// The modulation stays on the texture, which several items may share, so a sprite drawn as a
// texture sets it anew.
void applyColor(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

// A canvas whose red, green and blue sit where a baked sprite's do.
bool sameChannels(const SDL_Surface& s) {
    return s.format->format == SDL_PIXELFORMAT_ARGB8888 || s.format->format == SDL_PIXELFORMAT_RGB888;
}

// No item has this index, so the test for the dim in draw()'s loop stays false.
constexpr size_t kNoDim = SIZE_MAX;

SDL_Rect sdlRect(const PixelBox& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// Aligned inside the item's box horizontally, centred vertically, in list pixels.
SDL_FRect textRect(const DrawItem& item, const TextTexture& text) {
    // With x 100, w 80 and a text 50 wide, the text starts at 60 for Left, 90 for Right and 75 for
    // Center.
    const float left = item.x - item.w / 2;
    const float x = item.align == TextAlign::Left    ? left
                    : item.align == TextAlign::Right ? left + item.w - text.width
                                                     : item.x - text.width / 2.0f;
    return {x, item.y - text.height / 2.0f, float(text.width), float(text.height)};
}

} // namespace

std::unique_ptr<Renderer> Renderer::create(SDL_Renderer* sdl, const RendererOptions& options, std::string& error) {
    auto fonts = FontSet::find(options.fontFamilies.empty() ? kDefaultFontFamilies : options.fontFamilies, error);
    if (!fonts) {
        SDL_DestroyRenderer(sdl); // taken over, failure or not
        return nullptr;
    }
    return create(sdl, options, std::move(fonts));
}

std::unique_ptr<Renderer> Renderer::create(SDL_Renderer* sdl, const RendererOptions& options,
                                           std::unique_ptr<FontSet> fonts) {
    std::unique_ptr<Renderer> renderer(new Renderer);
    renderer->sdl_ = sdl;
    renderer->canvas_ = options.canvas;
    renderer->window_ = options.window;
    renderer->fonts_ = std::move(fonts);
    std::string artDir = options.artDir.empty() ? assetDir() + "/art" : options.artDir;
    renderer->images_ = std::make_unique<ImageCache>(sdl, artDir);
    renderer->sprites_ = std::make_unique<SpriteBakery>(sdl);
    renderer->texts_ = std::make_unique<TextCache>(sdl, *renderer->fonts_);
    return renderer;
}

Renderer::~Renderer() {
    // Textures before the renderer that made them.
    texts_.reset();
    sprites_.reset();
    images_.reset();
    // After texts_, which was given these fonts when it was made.
    fonts_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
}

void Renderer::draw(const DrawList& list) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl_, &outW, &outH);
    scaleX_ = list.width > 0 ? float(outW) / list.width : 1.0f;
    scaleY_ = list.height > 0 ? float(outH) / list.height : 1.0f;
    // Items are placed in output pixels here, so a baked sprite lands on whole pixels.
    SDL_RenderSetScale(sdl_, 1, 1);
    if (window_) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        canvas_ = surface && sameChannels(*surface) ? surface : nullptr;
    }
    const auto& items = list.items;
    // The art of everything on the output is decoded at once before the frame needs it one by one.
    prefetch_.clear();
    for (const auto& item : items)
        if (item.kind == DrawItem::Kind::Sprite && !item.image.empty()) {
            const PixelBox b = box(item);
            if (!b.empty() && b.x1 > 0 && b.y1 > 0 && b.x0 < outW && b.y0 < outH) prefetch_.push_back(&item.image);
        }
    images_->prefetch(prefetch_);
    boxes_.assign(items.size(), std::nullopt);
    const DimmedLayer::Boxes boxOf = [&](size_t i) { return boxAt(list, i); };
    const auto coverOf = [&](size_t i) { return cover(items[i]); };
    output_ = clip_ = {0, 0, outW, outH};
    // Under an open banner, the frame starts from the kept dimmed layer, redrawn where it changed.
    const size_t dim = canvas_ ? findDim(list).value_or(kNoDim) : kNoDim;
    bool covered = cullHidden(items.size(), outW, outH, boxOf, coverOf, shown_);
    if (dim != kNoDim) {
        // The layer holds what lies under the banner's opaque items too: they may move off it
        // while the layer stays.
        covered = cullHidden(dim + 1, outW, outH, boxOf, coverOf, shownUnderDim_);
        std::copy(shownUnderDim_.begin(), shownUnderDim_.end(), shown_.begin());
    }
    size_t first = 0;
    if (dim != kNoDim)
        if (const auto regions = layer_.changes(list, dim, boxOf, *canvas_)) {
            SDL_RenderFlush(sdl_);
            layer_.restore(*canvas_);
            for (const PixelBox& region : *regions) redrawUnderDim(list, dim, region, !covered);
            SDL_RenderFlush(sdl_);
            layer_.update(list, dim, boxOf, *canvas_, *regions);
            first = dim + 1;
        }
    if (first == 0 && !covered) {
        SDL_SetRenderDrawColor(sdl_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
        SDL_RenderClear(sdl_);
    }
    for (size_t i = first; i < items.size(); ++i) {
        if (shown_[i]) drawItem(items[i]);
        if (i == dim) {
            SDL_RenderFlush(sdl_);
            layer_.keep(list, dim, boxOf, *canvas_);
        }
    }
    texts_->endFrame();
    sprites_->endFrame();
    images_->endFrame([this](const Image& image) { sprites_->forget(image); });
}

// The items up to and including the dim drawn afresh over one region, from the clear colour up
// unless the items cover the output, so the region looks as it would in a frame drawn whole.
void Renderer::redrawUnderDim(const DrawList& list, size_t dim, const PixelBox& region, bool clear) {
    const SDL_Rect rect = sdlRect(region);
    // Set along with SDL's clip, which sprites and shades written straight onto the canvas do not
    // see.
    clip_ = region;
    SDL_RenderSetClipRect(sdl_, &rect);
    if (clear) {
        SDL_SetRenderDrawColor(sdl_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
        // Without blending, the clear colour replaces the old pixels even when its alpha is below
        // 255.
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(sdl_, &rect);
    }
    // The dim itself is included, so the region ends up shaded once, like the restored pixels
    // around it.
    for (size_t i = 0; i <= dim; ++i)
        if (shown_[i] && !boxAt(list, i).overlap(region).empty()) drawItem(list.items[i]);
    SDL_RenderSetClipRect(sdl_, nullptr);
    clip_ = output_;
}

void Renderer::drawItem(const DrawItem& item) {
    switch (item.kind) {
    case DrawItem::Kind::Sprite: drawSprite(item); break;
    case DrawItem::Kind::Rect: drawRect(item); break;
    case DrawItem::Kind::Text: drawText(item); break;
    }
}

// The last translucent rectangle over the whole output: the dim behind a banner.
std::optional<size_t> Renderer::findDim(const DrawList& list) const {
    const PixelBox output{0, 0, canvas_->w, canvas_->h};
    for (size_t i = list.items.size(); i-- > 0;) {
        const DrawItem& item = list.items[i];
        if (item.kind == DrawItem::Kind::Rect && item.rotationDeg == 0 && item.color.a > 0 && item.color.a < 255 &&
            upright(item.x, item.y, item.w, item.h).contains(output))
            return i;
    }
    return std::nullopt;
}

PixelBox Renderer::upright(float x, float y, float w, float h) const {
    // Position and size are rounded apart, so an item keeps its pixel size while it moves and its
    // baking can be used again. At scale 1, x 20.4 and w 10.4 give 15 to 25; rounding the right
    // edge, 25.6, would make it 11 wide.
    const int x0 = int(std::lround((x - w / 2) * scaleX_)), y0 = int(std::lround((y - h / 2) * scaleY_));
    return {x0, y0, x0 + int(std::lround(w * scaleX_)), y0 + int(std::lround(h * scaleY_))};
}

// The pixels a box at (x0, y0) of w × h may touch when turned by `deg` about (cx, cy), with a
// pixel to spare for smoothing.
PixelBox Renderer::turned(float x0, float y0, float w, float h, float cx, float cy, float deg) const {
    // Turns the four corners in list pixels, then scales them. A box 100 × 20 centred on (50, 50)
    // and turned by 90 degrees spans x 40 to 60 and y 0 to 100 before the spare pixel is added.
    const float rad = deg * float(M_PI) / 180.0f, c = std::cos(rad), s = std::sin(rad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float px : {x0, x0 + w})
        for (float py : {y0, y0 + h}) {
            const float dx = px - cx, dy = py - cy;
            const float X = (cx + dx * c - dy * s) * scaleX_, Y = (cy + dx * s + dy * c) * scaleY_;
            minX = std::min(minX, X), maxX = std::max(maxX, X), minY = std::min(minY, Y), maxY = std::max(maxY, Y);
        }
    return {int(std::floor(minX)) - 1, int(std::floor(minY)) - 1, int(std::ceil(maxX)) + 1, int(std::ceil(maxY)) + 1};
}

const TextTexture* Renderer::textOf(const DrawItem& item) {
    if (item.text.empty()) return nullptr;
    const TextTexture& text = texts_->get(item, item.w > 0 ? int(std::lround(item.w)) : 0);
    return text.texture ? &text : nullptr;
}

PixelBox Renderer::boxAt(const DrawList& list, size_t i) {
    // `i` must belong to the list draw() is working on, since boxes_ is reset only there.
    if (!boxes_[i]) boxes_[i] = box(list.items[i]);
    return *boxes_[i];
}

PixelBox Renderer::box(const DrawItem& item) {
    // An empty box tells cullHidden() that the item paints nothing.
    if (item.color.a == 0) return {};
    if (item.kind == DrawItem::Kind::Text) {
        const TextTexture* text = textOf(item);
        if (!text) return {};
        // The texture's size counts, not the item's, because text may have no width or height set,
        // or run beyond them.
        const SDL_FRect r = textRect(item, *text);
        return item.rotationDeg == 0 ? upright(r.x + r.w / 2, r.y + r.h / 2, r.w, r.h)
                                     : turned(r.x, r.y, r.w, r.h, item.x, item.y, item.rotationDeg);
    }
    if (item.w <= 0 || item.h <= 0 || (item.kind == DrawItem::Kind::Sprite && item.fill <= 0)) return {};
    return item.rotationDeg == 0
               ? upright(item.x, item.y, item.w, item.h)
               : turned(item.x - item.w / 2, item.y - item.h / 2, item.w, item.h, item.x, item.y, item.rotationDeg);
}

std::optional<PixelBox> Renderer::cover(const DrawItem& item) {
    // A turned item leaves the corners of its box unpainted, and text and translucent items let
    // what is behind show through, so none of these may hide others.
    if (item.rotationDeg != 0 || item.color.a != 255 || item.kind == DrawItem::Kind::Text) return std::nullopt;
    PixelBox b = upright(item.x, item.y, item.w, item.h);
    if (item.kind == DrawItem::Kind::Rect) return b;
    const Image* image = images_->get(item.image);
    if (!image || !image->opaque) return std::nullopt;
    // Same rounding as the visible width in drawSprite(): 200 pixels at fill 0.35 cover 70. A
    // larger claim would drop items that still show beside the filled part.
    b.x1 = b.x0 + std::max(1, int(std::lround((b.x1 - b.x0) * std::min(item.fill, 1.0f))));
    return b;
}

void Renderer::drawSprite(const DrawItem& item) {
    const Image* image = images_->get(item.image);
    const float fill = std::clamp(item.fill, 0.0f, 1.0f);
    if (!image) return;
    // On a canvas every sprite is written by our own loops from a baking at its size on screen,
    // tinted in the baking and faded as it is written; otherwise SDL copies a texture.
    const bool direct = canvas_ && sameChannels(*canvas_);
    const Color tint{item.color.r, item.color.g, item.color.b, 255};
    const PixelBox b = upright(item.x, item.y, item.w, item.h);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    // The visible part is the left part on screen; the baking is mirrored already.
    const int shown = std::max(1, int(std::lround(w * fill)));
    if (direct || item.rotationDeg == 0) {
        const auto form = direct ? SpriteBakery::Form::Pixels : SpriteBakery::Form::Texture;
        const SpriteBakery::Baking* baking = w > 0 && h > 0 ? sprites_->get(*image, w, h, item.flipX, tint, form) : nullptr;
        if (!baking) return;
        if (direct) {
            // What is queued lands first; the sprite goes straight onto the pixels.
            SDL_RenderFlush(sdl_);
            if (item.rotationDeg == 0)
                baking->runs->drawOnto(*canvas_, b.x0, b.y0, shown, sdlRect(clip_), item.color.a);
            else
                drawTurned(*baking->pixels, shown, *canvas_, item.x * scaleX_, item.y * scaleY_, item.rotationDeg,
                           item.color.a, sdlRect(clip_));
            return;
        }
        SDL_Texture* texture = baking->texture;
        const SDL_Rect src{0, 0, shown, h}, dst{b.x0, b.y0, shown, h};
        SDL_SetTextureAlphaMod(texture, item.color.a);
        SDL_SetTextureBlendMode(texture, !image->opaque || item.color.a != 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderCopy(sdl_, texture, &src, &dst);
        return;
    }
    SDL_Texture* texture = images_->texture(*image);
    if (!texture) return;
    // The visible part is the left part on screen, which is the right part of a mirrored image.
    const int srcW = std::max(1, int(std::lround(image->width * fill)));
    const SDL_Rect src{item.flipX ? image->width - srcW : 0, 0, srcW, image->height};
    SDL_FRect dst = centredRect(item.x * scaleX_, item.y * scaleY_, item.w * scaleX_, item.h * scaleY_);
    // Turn about the whole image's centre, so a filling bar turns as one piece.
    const SDL_FPoint centre{dst.w / 2, dst.h / 2};
    dst.w *= fill;
    applyColor(texture, item.color);
    SDL_SetTextureBlendMode(texture, !image->opaque || item.color.a != 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(sdl_, texture, &src, &dst, item.rotationDeg, &centre,
                      item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::drawRect(const DrawItem& item) {
    SDL_SetRenderDrawColor(sdl_, item.color.r, item.color.g, item.color.b, item.color.a);
    if (item.rotationDeg == 0) {
        const PixelBox b = upright(item.x, item.y, item.w, item.h);
        const SDL_Rect rect = sdlRect(b);
        if (item.color.a == 255) {
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(sdl_, &rect);
        } else if (canvas_) {
            // What is queued lands first; the shade goes straight onto the pixels.
            SDL_RenderFlush(sdl_);
            // The overlap also keeps the writes inside the canvas when the rectangle reaches past
            // the output.
            shadeRect(*canvas_, sdlRect(b.overlap(clip_)), item.color);
        } else {
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
            SDL_RenderFillRect(sdl_, &rect);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(sdl_, item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float rad = item.rotationDeg * float(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const SDL_Color color{item.color.r, item.color.g, item.color.b, item.color.a};
    SDL_Vertex v[4];
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        // Turned in list pixels and then scaled, in the same order as turned(), so the box used
        // for culling fits the drawn shape. The corners run round the rectangle, and the two
        // triangles share the diagonal from 0 to 2.
        const float dx = corners[i][0] * item.w / 2, dy = corners[i][1] * item.h / 2;
        v[i] = {{(item.x + dx * c - dy * s) * scaleX_, (item.y + dx * s + dy * c) * scaleY_}, color, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, nullptr, v, 4, indices, 6);
}

void Renderer::drawText(const DrawItem& item) {
    const TextTexture* text = textOf(item);
    if (!text) return;
    const SDL_FRect r = textRect(item, *text);
    const SDL_FRect dst{r.x * scaleX_, r.y * scaleY_, r.w * scaleX_, r.h * scaleY_};
    // The pivot is the item's centre measured from the text's corner: left-aligned text 50 wide in
    // an item 80 wide turns about x 40, not 25.
    const SDL_FPoint centre{(item.x - r.x) * scaleX_, (item.y - r.y) * scaleY_};
    // Set for each draw, since the texture keeps the last alpha given to it.
    SDL_SetTextureAlphaMod(text->texture, item.color.a);
    if (item.rotationDeg == 0)
        SDL_RenderCopyF(sdl_, text->texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(sdl_, text->texture, nullptr, &dst, item.rotationDeg, &centre, SDL_FLIP_NONE);
}

bool Renderer::readPixels(std::vector<uint32_t>& pixels, int& width, int& height, std::string& error) {
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    pixels.assign(size_t(width) * size_t(height), 0);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        error = "cannot read the frame: " + std::string(SDL_GetError());
        return false;
    }
    // What a player sees is opaque, whatever alpha the target kept.
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
    return true;
}

bool Renderer::screenshot(const std::string& path, std::string& error) {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    if (!readPixels(pixels, w, h, error)) {
        error = "screenshot: " + error;
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("screenshot: ") + SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) error = "screenshot: cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace present
