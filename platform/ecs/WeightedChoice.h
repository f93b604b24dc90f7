#pragma once

#include <span>

namespace ecs {

// Something that can be drawn with a probability proportional to its weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float returnChance() const = 0;
};

// Picks an index with probability proportional to the weights (negative weights count as 0),
// given u uniform in [0, 1) from the caller's random source. -1 when nothing has weight.
int WeightedChoice(std::span<const IWeighted* const> items, float u);

} // namespace ecs
