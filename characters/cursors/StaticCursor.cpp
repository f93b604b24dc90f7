#include "characters/cursors/StaticCursor.h"

#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/draw.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"

namespace {

ecs::Entity CreateCursor(engine::Vec2 pos) {
    ecs::Entity cursor = EntityObjects::Spawn("Model Cursor", pos, false, "Cursor");
    draw::animation(cursor, 1, draw::kLoopForever, 1, 0);
    return cursor;
}

} // namespace

ecs::Entity StaticCursor::CreateCursorTraining(engine::Vec2 pos, const std::string& layer) {
    ecs::Entity cursor = CreateCursor(pos);
    const ComponentRenderer* renderer = GameWorld().get<ComponentRenderer>(cursor);
    engine::SceneObject* sprite = renderer && Level::scene ? Level::scene->find(renderer->sourceSr) : nullptr;
    if (sprite && sprite->sprite) sprite->sprite->sorting.layer = layer.empty() ? "absolute" : layer;
    return cursor;
}

ecs::Entity StaticCursor::CreateCursorBindOnZone(const engine::SceneObject& goPlaceCoin) {
    return CreateCursor(goPlaceCoin.position());
}
