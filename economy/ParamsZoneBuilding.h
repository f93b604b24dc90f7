#pragma once
#include <algorithm>
#include <cstdint>

#include "economy/BigInteger.h"

// The state of one zone (1 to 9) of the current region. Building entities keep references to
// these records (DataGame::zoneBuildingDict keeps them at fixed addresses).
struct ParamsZoneBuilding {
    bool onBildingZone = false;
    std::uint64_t levelZone = 1;
    float curProgressBar = 0;
    int curSegmentNumer = 1;
    bool onAutoHarvest = false;
    int multiZoneCountMoneyToOneTimeX = 1;
    float multiZoneSpeedX = 1;
    BigInteger coinAccrued = 0;
    BigInteger pricesUpgrade = 0;

    // Friends placed in the zone, clamped to [0, constFriendsMaxNum] = [0, 1].
    int OnNumFriends() const { return onNumFriends; }
    void OnNumFriends(int value) { onNumFriends = std::clamp(value, 0, 1); }

    bool operator==(const ParamsZoneBuilding&) const = default;

private:
    int onNumFriends = 0;
};
