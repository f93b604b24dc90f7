#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/draw.h"
#include "characters/templates/TemplateParts.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Model.h"
#include "economy/DataRegion.h"
#include "platform/ecs/World.h"

namespace {

// Chimney smoke of the first region's city. Elsewhere it stays hidden: left to its guide it would
// play the cursor's frames on the smoke's image.
void WhiteSmoke(ecs::Entity e) {
    TemplateParts::AddObject(e);
    TemplateParts::AddPawnAnimator(e);
    engine::SceneObject* object = EntityObjects::Object(e);
    engine::SceneObject* image = object ? TemplateParts::FirstImage(*object) : nullptr;
    const bool firstRegion = !DataRegion::Use || DataRegion::Use->iRegion == 0;
    if (image) image->image->enabled = firstRegion;
    if (!firstRegion) return;
    GameWorld().add<ComponentRenderer>(e).sourceImage = image ? image->id() : 0;
    draw::animation(e, 4, draw::kLoopForever, 1, 0);
}

const Model::Registration registration{"WhiteSmoke", WhiteSmoke};

} // namespace
