#pragma once

#include "rewards/daily/DailyRewardItem.h"

#include <array>

// The daily reward track: day d is items[d - 1]. The multipliers are set, not multiplied: a later
// day's value replaces the earlier one.
struct DataConstDailyReward {
    static constexpr int dayCount = 20;
    static const std::array<DailyRewardItem, dayCount> items;
};
