#pragma once

#include "platform/ecs/WeightedChoice.h"

#include <string>

// One advert provider's share of the draw: its name is also the localisation term through which
// the weight is tuned remotely.
class Dice : public ecs::IWeighted {
public:
    Dice(std::string name, float chance) : name(std::move(name)), chance(chance) {}
    float returnChance() const override { return chance; }

    std::string name;
    float chance;
};
