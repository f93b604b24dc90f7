#pragma once

#include <string>

#include "economy/BigInteger.h"
#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
}

// The price sign of an unbought zone ("MonoPriceZone" in scene data, on the sign object; its own
// sprite is the padlock that goes when the zone is affordable, the board is a child). Field
// "coinText": child path of the price text; "progress" (optional): a bar under the board whose
// child "Fill" shows how far the money has come towards the price, shown while the price cannot
// be paid yet.
class MonoPriceZone : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;

    engine::SceneObject* coinText = nullptr;
    engine::SceneObject* progress = nullptr;

    // The zone's price in the current region, recomputed whenever the region changes.
    void ObserverUI(int typeActor);
    static BigInteger Price(int typeActor);
};
