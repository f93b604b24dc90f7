#pragma once

#include "platform/engine/Vec2.h"

#include <vector>

// The sector grid over a worker's box: square sectors of `sectorSize` laid from the box's
// bottom-left corner, row by row, the last row and column cut at the box's edge. Nothing in the
// game reads the sectors yet; they are the level's spatial index for crowds of workers.
// Reset on release: no sectors.
struct ComponentGridWorker {
    struct Sector {
        engine::Vec2 min, max;
    };

    engine::Vec2 centre;
    engine::Vec2 size;
    float sectorSize = 0;
    int columns = 0;
    int rows = 0;
    std::vector<Sector> sectors;

    // Lays the grid; sectorSize must be positive.
    void Build(engine::Vec2 boxCentre, engine::Vec2 boxSize, float sector);
};
