#pragma once

// The values of the game-state key (Chief::keyStateGame): 0 from a level's start until something
// sets a named state, then one of these. Tag::GlobalState_* are the same numbers under the names the
// game code compares with.
enum class GameState : int {
    Start = 0,
    None = 203,
    OnUpgradeBilding = 207,
    AuditorOnWork = 208,
    BossOnWork = 209,
    OffAllBeh = 210,
    OnAllBeh = 211,
    OnFriendsBilding = 212,
};
