#pragma once

#include "ui/buttons/Legat.h"

#include <string>

// One cell of the daily reward track.
struct DailyRewardItem {
    int indexIcon = 0;   // its kind (tDailyReward), and the index of the kind's icon in the cell
    std::string txt_des; // the short text of the cell ("x1.2", "+1%")
    Legat legat;         // the reward's effect, called with two none handles; it saves the game
};
