#pragma once

#include <algorithm>
#include <vector>

#include "core/effects/BufferHandle.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Watchers.h"
#include "world/RegionWorld.h"

class MonoButtons;
class MonoGo;
class MonoPng;
class MonoTxtTrue;

// On the map entity while the map banner is open. The widget pointers belong to the banner:
// use them only while eBunner exists. Reset on release: everything back to these defaults.
struct ComponentChiefWorld {
    ecs::Entity eBunner;
    MonoButtons* monoButtons = nullptr; // 0 close, 1 buy, 2 previous, 3 next
    MonoGo* monoGo = nullptr;           // one panel object per region
    MonoPng* monoPng = nullptr;         // the point images, one per region
    MonoTxtTrue* monoTxtTrue = nullptr; // button text 0: price; description 0: state text
    std::vector<RegionWorld> regionWorld;
    std::vector<ecs::WatcherId> watchers; // previous, next and buy follow Index and the money
    BufferHandle pointGrow;               // the selected point growing
    float priceLabelX = 0;                // the price's place beside the coin, as authored

    // The selected panel, kept within the panels.
    int Index() const { return index; }
    void Index(int value) { index = std::clamp(value, 0, std::max(0, int(regionWorld.size()) - 1)); }

private:
    int index = 0;
};
