#include "platform/present/ImageCache.h"

#include "platform/present/AssetPaths.h"

#include <SDL.h>
#include <SDL_image.h>

namespace present {

ImageCache::ImageCache(SDL_Renderer* renderer, std::string artDir) : renderer_(renderer), artDir_(std::move(artDir)) {}

ImageCache::~ImageCache() {
    for (auto& [name, image] : images_)
        SDL_DestroyTexture(image.texture);
}

bool ImageCache::load(const std::string& name, std::string& error) {
    if (images_.contains(name))
        return true;
    if (auto it = missing_.find(name); it != missing_.end()) {
        error = it->second;
        return false;
    }
    std::string file = assetFile(artDir_, "", name, ".png");
    SDL_Texture* texture = file.empty() ? nullptr : IMG_LoadTexture(renderer_, file.c_str());
    if (!texture) {
        error = file.empty() ? "missing image \"" + name + "\": not a resource name"
                             : "missing image \"" + name + "\": cannot load " + file + " (" + IMG_GetError() + ")";
        missing_.emplace(name, error);
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Image image{texture, 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &image.width, &image.height);
    images_.emplace(name, image);
    return true;
}

const Image* ImageCache::get(const std::string& name) {
    if (auto it = images_.find(name); it != images_.end())
        return &it->second;
    if (missing_.contains(name))
        return nullptr;
    std::string error;
    if (!load(name, error)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", error.c_str());
        return nullptr;
    }
    return &images_.at(name);
}

} // namespace present
