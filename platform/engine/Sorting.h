#pragma once

#include <string>
#include <vector>

namespace engine {

// Where a drawn component sits in the back-to-front order: its sorting layer (by name, in the
// order of SortingLayers), then `order` within the layer, then the hierarchy order.
struct Sorting {
    std::string layer = "Default";
    int order = 0;
};

// The sorting layers of the game, back to front (assets/scenes/sorting-layers.json).
struct SortingLayers {
    std::vector<std::string> names{"Default"};
    // The layer's position, or -1 for a name that is not a layer.
    int index(const std::string& name) const;
};

} // namespace engine
