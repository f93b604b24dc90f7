/*
 * Cuts a box into square sectors stored row by row, so the sector in row r and column c is
 * sectors[r * columns + c].
 */
#include "characters/levelchief/ComponentGridWorker.h"

#include <algorithm>
#include <cmath>

void ComponentGridWorker::Build(engine::Vec2 boxCentre, engine::Vec2 boxSize, float sector) {
    centre = boxCentre;
    size = boxSize;
    sectorSize = sector;
    // Rounded up so that a remainder gets its own column: 2000 / 300 = 6.67 gives 7.
    columns = int(std::ceil(boxSize.x / sector));
    rows = int(std::ceil(boxSize.y / sector));
    const engine::Vec2 corner{boxCentre.x - boxSize.x / 2, boxCentre.y - boxSize.y / 2};
    sectors.clear();
    sectors.reserve(std::size_t(columns * rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            engine::Vec2 min{corner.x + c * sector, corner.y + r * sector};
            // Trims the last column: with 300 on a width of 2000 it starts at 1800 and is 200
            // wide.
            engine::Vec2 max{std::min(min.x + sector, corner.x + boxSize.x),
                             std::min(min.y + sector, corner.y + boxSize.y)};
            sectors.push_back({min, max});
        }
}
