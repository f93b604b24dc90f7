/*
 * Holds decoded images by name, with their textures and the frame that last used them, and
 * remembers names that failed to load. load() and get() decode one image at a time and prefetch()
 * decodes many on threads; both ways store the result through keep() on the calling thread.
 * textures_ and lastUsed_ are keyed by an Image's address inside images_, which an unordered_map
 * leaves in place until that entry is erased. endFrame() counts frames and removes an idle image
 * from all three maps together.
 */
#include "platform/present/ImageCache.h"

#include "platform/files/Log.h"
#include "platform/present/AssetPaths.h"
#include "platform/present/Threads.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace present {

namespace {

// Needs ARGB8888 pixels, whose top byte is alpha: 0x80FFFFFF shifted by 24 gives 0x80, so that
// image is not opaque. Rows are stepped by `pitch`, in bytes, because they may be padded beyond w
// pixels.
bool opaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

} // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::string artDir) : renderer_(renderer), artDir_(std::move(artDir)) {}

ImageCache::~ImageCache() {
    for (auto& [image, texture] : textures_) SDL_DestroyTexture(texture);
    for (auto& [name, image] : images_) SDL_FreeSurface(image.pixels);
}

// Reads and converts one file; touches nothing shared, so several run at once.
ImageCache::Decoded ImageCache::decode(const std::string& name) const {
    Decoded out;
    std::string file = assetFile(artDir_, "", name, ".png");
    SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str());
    // One pixel format for every image: the software renderer's fast blits need ARGB8888.
    out.pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // SDL_FreeSurface ignores null, so a failed load needs no check of its own.
    SDL_FreeSurface(loaded);
    if (!out.pixels) {
        out.error = file.empty() ? "missing image \"" + name + "\": not a resource name"
                                 : "missing image \"" + name + "\": cannot load " + file + " (" + IMG_GetError() + ")";
        return out;
    }
    // Baking copies the pixels as they are; blending is for the frame.
    SDL_SetSurfaceBlendMode(out.pixels, SDL_BLENDMODE_NONE);
    out.opaque = opaque(out.pixels);
    return out;
}

bool ImageCache::keep(const std::string& name, Decoded decoded, std::string& error) {
    if (!decoded.pixels) {
        // Copied before the next line moves the text away.
        error = decoded.error;
        missing_.emplace(name, std::move(decoded.error));
        return false;
    }
    // The name must not be in images_ yet: emplace would keep the old entry and the new pixels
    // would have no owner. load() and prefetch() both check first.
    const auto it = images_.emplace(name, Image{decoded.pixels, decoded.pixels->w, decoded.pixels->h, decoded.opaque});
    // Storing counts as a use, so a prefetched image gets the full idle time before it can be
    // freed.
    lastUsed_[&it.first->second] = frame_;
    return true;
}

bool ImageCache::load(const std::string& name, std::string& error) {
    if (images_.contains(name)) return true;
    if (auto it = missing_.find(name); it != missing_.end()) {
        error = it->second;
        return false;
    }
    return keep(name, decode(name), error);
}

void ImageCache::prefetch(const std::vector<const std::string*>& names) {
    std::vector<std::string> wanted;
    for (const std::string* name : names)
        if (!images_.contains(*name) && !missing_.contains(*name) &&
            std::find(wanted.begin(), wanted.end(), *name) == wanted.end())
            wanted.push_back(*name);
    // A single image gains nothing from a thread and is left to be decoded at first use.
    if (wanted.size() < 2) return;
    std::vector<Decoded> decoded(wanted.size());
    // hardware_concurrency may answer 0, which the clamp raises to 1. Three images on 16 cores
    // give min(3, 8) = 3 workers.
    const size_t workers =
        std::min<size_t>(wanted.size(), std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8));
    {
        std::atomic<size_t> next = 0;
        auto work = [&] {
            // The atomic counter hands out each index once, so workers write to different elements
            // of `decoded`, which already has its full size, and need no lock.
            for (size_t i; (i = next++) < wanted.size();) decoded[i] = decode(wanted[i]);
        };
        std::vector<std::thread> pool;
        if (kThreadsAvailable)
            for (size_t w = 0; w < workers; ++w) pool.emplace_back(work);
        else
            work();
        // After the joins only the calling thread is at work, so keep() may change the maps.
        for (std::thread& worker : pool) worker.join();
    }
    // Failures are told at first use, as a single load would tell them.
    for (size_t i = 0; i < wanted.size(); ++i)
        if (decoded[i].pixels) {
            // Only successes reach keep(), so this text stays empty. A failed name is not marked
            // missing here; its first use decodes it again and reports the error.
            std::string unused;
            keep(wanted[i], std::move(decoded[i]), unused);
        }
}

SDL_Texture* ImageCache::texture(const Image& image) {
    if (auto it = textures_.find(&image); it != textures_.end()) return it->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, image.pixels);
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "image texture: %s", SDL_GetError());
        return nullptr;
    }
    // The texture takes over the surface's blend mode, which decode() set to none, so blending has
    // to be turned on again.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Turned sprites are scaled as they are drawn: smooth, on every backend alike.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_.emplace(&image, texture);
    return texture;
}

const Image* ImageCache::get(const std::string& name) {
    if (auto it = images_.find(name); it != images_.end()) {
        lastUsed_[&it->second] = frame_;
        return &it->second;
    }
    if (missing_.contains(name)) return nullptr;
    // A failing load() records the name in missing_, so the next call returns above without
    // logging again.
    std::string error;
    if (!load(name, error)) {
        files::LogWarning(error);
        return nullptr;
    }
    return &images_.at(name);
}

void ImageCache::endFrame(const std::function<void(const Image&)>& forget, uint64_t idleFrames) {
    // A look a second is soon enough.
    if (++frame_ % 60 != 0) return;
    for (auto it = images_.begin(); it != images_.end();) {
        const Image* image = &it->second;
        // With 600 idle frames, an image last used in frame 5 survives the look at frame 600 (595)
        // and is freed at 660 (655).
        if (frame_ - lastUsed_[image] < idleFrames) {
            ++it;
            continue;
        }
        // `forget` runs while the image and its pixels still exist. The entries in textures_ and
        // lastUsed_ must go too, since a later image could land at the same address and be taken
        // for this one.
        forget(*image);
        if (auto texture = textures_.find(image); texture != textures_.end()) {
            SDL_DestroyTexture(texture->second);
            textures_.erase(texture);
        }
        lastUsed_.erase(image);
        SDL_FreeSurface(it->second.pixels);
        // Erasing ends the life of this Image, so pointers from get() must not be kept past
        // endFrame(); other entries stay where they are.
        it = images_.erase(it);
    }
}

} // namespace present
