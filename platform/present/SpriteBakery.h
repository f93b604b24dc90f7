#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/present/AlphaRuns.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace present {

struct Image;

// Sprites scaled once to their size on screen (smoothly, mirrored when asked), so a frame copies
// them 1:1 instead of scaling every sprite again. A size that changes (a tween) is baked anew;
// a baking unused for `keepFrames` frames is dropped at endFrame. Owns its textures; the renderer
// and the images must outlive the bakery.
class SpriteBakery {
public:
    explicit SpriteBakery(SDL_Renderer* renderer, uint32_t keepFrames = 30);
    ~SpriteBakery();
    SpriteBakery(const SpriteBakery&) = delete;
    SpriteBakery& operator=(const SpriteBakery&) = delete;

    // A sprite at its size on screen: the texture, and for a translucent image its pixels cut
    // into runs, for a target whose pixels can be written directly.
    struct Baking {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
        std::unique_ptr<AlphaRuns> runs;
    };

    // The image at w × h pixels (both above 0), nullptr when it cannot be made (logged).
    const Baking* get(const Image& image, int w, int h, bool flipX);
    void endFrame();

    size_t size() const { return entries_.size(); }

private:
    struct Key {
        const Image* image;
        int w, h;
        bool flipX;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Baking baking;
        uint64_t lastUsed = 0;
    };
    static void release(const Baking& baking);
    bool bake(Baking& out, const Image& image, int w, int h, bool flipX);

    SDL_Renderer* renderer_;
    uint32_t keepFrames_;
    uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

} // namespace present
