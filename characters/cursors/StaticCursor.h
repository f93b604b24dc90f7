#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

#include <string>

// The tutorial's pointing cursors ("Model Cursor" with the Cursor template), looping their two
// idle frames. Here in characters so that the buildings and the tutorial both reach them.
// Release the returned entity to remove a cursor; the none handle when the level has no
// "Model Cursor" prefab.
struct StaticCursor {
    // At a world position, drawn on sorting layer `layer` ("absolute" when empty).
    static ecs::Entity CreateCursorTraining(engine::Vec2 pos, const std::string& layer = {});
    // At a zone building's coin anchor (its goPlaceCoin object), on the prefab's sorting layer.
    static ecs::Entity CreateCursorBindOnZone(const engine::SceneObject& goPlaceCoin);
    // Shows a drag: the cursor rests at `from`, glides to `to` (world points), rests there and
    // starts again, until it is released.
    static void ShowDrag(ecs::Entity cursor, engine::Vec2 from, engine::Vec2 to);

    static constexpr double kDragRestSeconds = 0.4;
    static constexpr double kDragGlideSeconds = 0.9;
};
