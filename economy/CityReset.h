#pragma once

struct DataGame;

// A city traded in (to the boss, or for the next region): no money, the watchman's and the
// auditor's timers at 0, the shop's purchase records rebuilt and both global multipliers at 1,
// but for the profit the gangster upgrades bought for good. The zones are reset on their own
// (ZoneEconomy::Reset).
void CityReset(DataGame& game);
