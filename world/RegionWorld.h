#pragma once

class MonoPng;

// One panel of the world map: its region, its looks (images 0 can buy, 1 locked, 2 bought) and
// the scroll position that centres it.
struct RegionWorld {
    int index = 0;
    MonoPng* monoPng = nullptr; // belongs to the map banner: valid while the banner exists
    float posPanel_thisRegion = 0;
};
