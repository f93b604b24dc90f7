#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/present/AlphaRuns.h"
#include "platform/present/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace present {

struct Image;

// Sprites scaled once to their size on screen (smoothly, mirrored and tinted when asked), so a
// frame copies them 1:1 instead of scaling every sprite again. A size that changes (a tween) is
// baked anew; a baking unused for `keepFrames` frames is dropped at endFrame, and beyond
// `capBytes` the least recently used go too. Owns its textures; the renderer and the images
// must outlive the bakery.
class SpriteBakery {
public:
    explicit SpriteBakery(SDL_Renderer* renderer, size_t capBytes = size_t(48) << 20, uint32_t keepFrames = 30);
    ~SpriteBakery();
    SpriteBakery(const SpriteBakery&) = delete;
    SpriteBakery& operator=(const SpriteBakery&) = delete;

    // How the draw that asks for a baking puts it on the screen; each baking is kept in that one
    // form only.
    enum class Form : uint8_t {
        Pixels,  // written by our own loops onto a canvas: the pixels, cut into runs
        Texture, // copied by SDL's renderer
    };
    struct Baking {
        SDL_Surface* pixels = nullptr; // Pixels: ARGB8888
        std::unique_ptr<AlphaRuns> runs;
        SDL_Texture* texture = nullptr; // Texture
        size_t bytes = 0;
    };

    // The image at w × h pixels (both above 0), its colours multiplied by the tint's (the tint's
    // alpha is the draw's, not the baking's); nullptr when it cannot be made (logged).
    const Baking* get(const Image& image, int w, int h, bool flipX, Color tint, Form form);
    void endFrame();
    // Drops every baking of the image, which is about to go.
    void forget(const Image& image);

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Key {
        const Image* image;
        int w, h;
        bool flipX;
        Form form;
        uint32_t tint; // red, green, blue
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Baking baking;
        uint64_t lastUsed = 0;
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;
    void drop(Entries::iterator it);
    bool bake(Baking& out, const Image& image, const Key& key);

    SDL_Renderer* renderer_;
    size_t capBytes_;
    uint32_t keepFrames_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
    Entries entries_;
};

} // namespace present
