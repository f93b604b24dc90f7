#pragma once

#include "characters/animation/sequences.h"
#include "platform/session/SessionAccess.h"

#include <string>
#include <string_view>

// The shared sprite sequences of every animated entity: 1 the tutorial cursor's idle frames,
// 4 white smoke, 5 yellow smoke.
struct collectAnim {
    static constexpr std::string_view path_spr = "Content/Sprites/";
    static constexpr float time_between_frames = 0.3f; // seconds at speed 1

    // The value behind animations_pawn_shovel, one per session.
    struct Record {
        sequences animations_pawn_shovel;
    };
    static constexpr SessionField<&Record::animations_pawn_shovel> animations_pawn_shovel{};

    // Builds animations_pawn_shovel (again from scratch when called again). The level start-up
    // calls it once, after the first processor row and before the animator's.
    static void setup();
    // The sprite resource of a frame path: our art is named by its file's base name, so the
    // path_spr prefix goes.
    static std::string SpriteResource(std::string_view path);
};
