/*
 * Finds a layer's position by linear search; the first of equal names wins.
 */
#include "platform/engine/Sorting.h"

#include <algorithm>

namespace engine {

int SortingLayers::index(const std::string& name) const {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

} // namespace engine
