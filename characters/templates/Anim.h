#pragma once

#include <cstdint>
#include <string_view>

// The engine animation clips the game plays, by name.
struct Anim {
    static constexpr std::string_view none = "";
    static constexpr std::string_view animleveling_up_tablet = "animleveling_up_tablet";
    static constexpr std::string_view animleveling_boss_get_zone = "animleveling_boss_get_zone";
    static constexpr std::string_view animModelCoin_pulsation = "animModelCoin_pulsation";
    static constexpr std::string_view animModelCoin_rotation = "animModelCoin_rotation";
    static constexpr std::string_view animleveling_boss_get_zoneToDell = "animleveling_boss_get_zoneToDell";
    static constexpr std::string_view animleveling_boss_get_zoneToDell2 = "animleveling_boss_get_zoneToDell2";

    // The engine's hash of a clip name, by which clips are played.
    static int32_t ToHash(std::string_view clipName);
};
