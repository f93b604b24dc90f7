/*
 * Spawns looping cursors and can move one along a repeated drag. Both creators share CreateCursor;
 * the training one then changes the sorting layer on the sprite it reaches through the renderer
 * component. The drag runs as a routine bound to the cursor, so callers have no handle to keep or
 * stop.
 */
#include "characters/cursors/StaticCursor.h"

#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/draw.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"

namespace {

// Tied to the cursor: the routine ends when the cursor is released.
ecs::Routine Drag(ecs::Entity cursor, engine::Vec2 from, engine::Vec2 to) {
    for (;;) {
        // Looked up afresh after each wait, since the object may have gone in between.
        engine::SceneObject* o = EntityObjects::Object(cursor);
        if (!o) co_return;
        o->setPosition(from);
        co_await ecs::WaitSeconds{StaticCursor::kDragRestSeconds};
        for (double t = 0; t < StaticCursor::kDragGlideSeconds; t += GameWorld().time().delta) {
            const float u = float(t / StaticCursor::kDragGlideSeconds);
            // Eases in and out: a quarter of the way through the time u is 0.25 and the cursor has
            // covered about 0.16 of the path, at half time exactly half.
            const float eased = u * u * (3 - 2 * u);
            if (engine::SceneObject* moving = EntityObjects::Object(cursor))
                moving->setPosition(from + (to - from) * eased);
            co_await ecs::NextFrame{};
        }
        // The last step of the loop has u below 1, so the end point is set explicitly.
        if (engine::SceneObject* end = EntityObjects::Object(cursor)) end->setPosition(to);
        co_await ecs::WaitSeconds{StaticCursor::kDragRestSeconds};
    }
}

ecs::Entity CreateCursor(engine::Vec2 pos) {
    ecs::Entity cursor = EntityObjects::Spawn("Model Cursor", pos, false, "Cursor");
    draw::animation(cursor, 1, draw::kLoopForever, 1, 0);
    return cursor;
}

} // namespace

ecs::Entity StaticCursor::CreateCursorTraining(engine::Vec2 pos, const std::string& layer) {
    ecs::Entity cursor = CreateCursor(pos);
    const ComponentRenderer* renderer = GameWorld().get<ComponentRenderer>(cursor);
    // If the renderer, scene or sprite is missing, the cursor is still returned, with its layer
    // unchanged.
    engine::SceneObject* sprite = renderer && Level::scene ? Level::scene->find(renderer->sourceSr) : nullptr;
    if (sprite && sprite->sprite) sprite->sprite->sorting.layer = layer.empty() ? "absolute" : layer;
    return cursor;
}

ecs::Entity StaticCursor::CreateCursorBindOnZone(const engine::SceneObject& goPlaceCoin) {
    return CreateCursor(goPlaceCoin.position());
}

void StaticCursor::ShowDrag(ecs::Entity cursor, engine::Vec2 from, engine::Vec2 to) {
    if (GameWorld().exists(cursor)) GameWorld().run(Drag(cursor, from, to), cursor);
}
