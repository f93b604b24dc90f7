#pragma once

#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"

namespace engine {
class SceneObject;
}

// A window's grid of items ("MonoGridLayout"; fields "columns", "cell" [w, h], the pitch in
// world units, and "fromTop"): items placed under its object fill rows from the top left; the
// whole grid is centred on the object, or with "fromTop" its first row sits on the object and the
// others below it, whatever the count.
class MonoGridLayout : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    // Moves `item` under this object, to the place of `index` in a grid of `count` items, at
    // scale 1 and no turn.
    void Place(engine::SceneObject& item, int index, int count);

    int columns = 1;
    bool fromTop = false;
    engine::Vec2 cell{100, 100};
};
