/*
 * Builds the session's sequence set from numbered frame names.
 */
#include "characters/animation/collectAnim.h"

namespace {

// path_spr + base + "_01" … "_NN"
sequence Frames(const std::string& base, int count) {
    sequence s;
    for (int i = 1; i <= count; ++i) {
        // Two digits up to 99: 5 gives "05", 12 stays "12".
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        s.sprites.push_back(collectAnim::SpriteResource(std::string(collectAnim::path_spr) + base + "_" + number));
    }
    return s;
}

} // namespace

void collectAnim::setup() {
    // Starts empty, because Add keeps an older entry of the same key and Get would find that one
    // first.
    animations_pawn_shovel = sequences{};
    // Added first, so Get also falls back to it for an unknown key.
    animations_pawn_shovel->Add(1, Frames("cursor_idle", 2));
    animations_pawn_shovel->Add(4, Frames("white_smoke", 5));
    animations_pawn_shovel->Add(5, Frames("yellow_smoke", 5));
}

std::string collectAnim::SpriteResource(std::string_view path) {
    if (path.starts_with(path_spr)) path.remove_prefix(path_spr.size());
    return std::string(path);
}
