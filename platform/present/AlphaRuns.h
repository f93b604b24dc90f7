#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace present {

// A translucent ARGB picture cut, row by row, into runs of clear, solid and partly clear pixels, so
// drawing it skips the clear ones, copies the solid ones and blends only the rest. Most sprites
// are a solid shape on a clear ground, and blending every pixel of them was most of a frame.
class AlphaRuns {
public:
    explicit AlphaRuns(const SDL_Surface& picture); // ARGB8888; kept, must outlive the runs

    // The left `shown` columns of the picture with their top left at (x, y) on a 32-bit surface,
    // clipped to `clip` (within the target), every pixel's alpha scaled by `alpha` (a fading
    // sprite); the same pixels as SDL's own alpha blit onto a target with that clip rectangle.
    // The target is ARGB8888 or RGB888.
    void drawOnto(SDL_Surface& target, int x, int y, int shown, const SDL_Rect& clip, uint8_t alpha = 255) const;

    size_t bytes() const { return runs_.capacity() * sizeof(Run) + rowStart_.capacity() * sizeof(uint32_t); }

private:
    enum class Kind : uint8_t { Clear, Solid, Blend };
    struct Run {
        Kind kind;
        int x0, x1;
    };
    const SDL_Surface& picture_;
    std::vector<Run> runs_;
    std::vector<uint32_t> rowStart_; // per row, its first run; one more at the end
};

} // namespace present
