#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace present {

struct Image {
    SDL_Surface* pixels = nullptr; // ARGB8888, what sprites are baked from
    int width = 0, height = 0;
    bool opaque = false; // no pixel is see-through, so an untinted copy needs no blending
};

// The baked art (<artDir>/NAME.png), decoded on first use, so art that never shows is never
// decoded, and freed once no drawn frame has used it for a while (a closed screen's art), to be
// decoded again when it shows again. Owns the pixels and the textures; the renderer must outlive
// the cache.
class ImageCache {
public:
    ImageCache(SDL_Renderer* renderer, std::string artDir);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Loads the image when it is not loaded yet. A missing or unreadable file gives false and an
    // error that names the resource and the file; the name is remembered as missing.
    bool load(const std::string& name, std::string& error);

    // Decodes the named images not loaded yet on several threads at once, so a first frame of
    // many pictures does not decode them one after another. A failure is told at first use.
    void prefetch(const std::vector<const std::string*>& names);

    // The image, or nullptr when it is missing; the first failure is logged once.
    const Image* get(const std::string& name);

    // The image at its own size as a texture, made on first use: for what is drawn turned.
    SDL_Texture* texture(const Image& image);

    // After a drawn frame: frees the images no frame asked for in the last `idleFrames`, each
    // handed to `forget` first, to let go of what was made from it.
    void endFrame(const std::function<void(const Image&)>& forget, uint64_t idleFrames = 600);

    size_t size() const { return images_.size(); }

private:
    struct Decoded {
        SDL_Surface* pixels = nullptr;
        bool opaque = false;
        std::string error;
    };
    Decoded decode(const std::string& name) const;
    bool keep(const std::string& name, Decoded decoded, std::string& error);

    SDL_Renderer* renderer_;
    std::string artDir_;
    std::unordered_map<std::string, Image> images_;
    std::unordered_map<const Image*, uint64_t> lastUsed_; // the frame that last asked
    uint64_t frame_ = 0;
    std::unordered_map<const Image*, SDL_Texture*> textures_;
    std::unordered_map<std::string, std::string> missing_; // name → why
};

} // namespace present
