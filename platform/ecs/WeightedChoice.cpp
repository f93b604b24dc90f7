#include "platform/ecs/WeightedChoice.h"

#include <algorithm>

namespace ecs {

int WeightedChoice(std::span<const IWeighted* const> items, float u) {
    double total = 0;
    for (const IWeighted* w : items) total += std::max(0.0f, w->returnChance());
    if (total <= 0) return -1;
    double target = double(u) * total;
    int last = -1;
    double sum = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        float w = items[i]->returnChance();
        if (w <= 0) continue;
        sum += w;
        last = int(i);
        if (target < sum) return last;
    }
    return last; // u rounding up to the total lands on the last weighted item
}

} // namespace ecs
