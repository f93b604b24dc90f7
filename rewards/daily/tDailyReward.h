#pragma once

// The kinds of daily reward. A kind is also the index of its icon among a cell's images.
struct tDailyReward {
    static constexpr int moneyGetXMulti = 0;          // sets the daily money multiplier
    static constexpr int gangsterGetXMulti = 1;       // sets the daily gangster multiplier
    static constexpr int buyFuture = 2;               // skips play time
    static constexpr int strongGangsterGetXMulti = 3; // raises the power of each gangster
    static constexpr int crystalGet = 4;              // gives crystals
};
