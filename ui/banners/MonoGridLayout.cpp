/*
 * Places items in a grid by working out each local position from the item's index, the item count
 * and the pitch read in configure.
 */
#include "ui/banners/MonoGridLayout.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

#include <array>

const bool registered = engine::registerScript<MonoGridLayout>("MonoGridLayout");

void MonoGridLayout::configure(const engine::Fields& fields) {
    columns = fields.get<int>("columns", columns);
    // Place divides by columns, so 0 is refused here.
    if (columns < 1) fields.fail("columns", "at least 1");
    const auto size = fields.get<std::array<float, 2>>("cell", {cell.x, cell.y});
    if (size[0] <= 0 || size[1] <= 0) fields.fail("cell", "a pitch above 0");
    cell = {size[0], size[1]};
    fromTop = fields.get<bool>("fromTop", false);
}

void MonoGridLayout::Place(engine::SceneObject& item, int index, int count) {
    if (engine::Scene* scene = object().scene()) scene->setParent(item, &object(), false);
    // Rounds up: 5 items in 3 columns give 2 rows. With a cell of 100 by 100, index 4 is row 1,
    // column 1, so x = (1 - 1) * 100 = 0 and y = (0.5 - 1) * 100 = -50.
    const int rows = fromTop ? 1 : (count + columns - 1) / columns;
    const int row = index / columns, column = index % columns;
    item.localPosition = {(float(column) - float(columns - 1) / 2) * cell.x,
                          (float(rows - 1) / 2 - float(row)) * cell.y};
    item.localScale = {1, 1};
    item.localRotation = 0;
}
