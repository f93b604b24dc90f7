/*
 * Searches an entity's object tree depth first and caches the button widget it finds, overwriting
 * the old pointer even when there is none.
 */
#include "ui/buttons/UtilsComponentUIButton.h"

#include "core/EntityObjects.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"

namespace UtilsComponent {
namespace {

// An object's own script wins over those below it, and a whole child branch is searched before the
// next sibling.
MonoUIButton* FindIn(engine::SceneObject& o) {
    if (auto* b = o.script<MonoUIButton>()) return b;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (auto* b = FindIn(*o.child(i))) return b;
    return nullptr;
}

} // namespace

void SetCacheMonoUIButton(ComponentUIButtonObj& component, ecs::Entity entity) {
    engine::SceneObject* o = EntityObjects::Object(entity);
    component.monoUIButton = o ? FindIn(*o) : nullptr;
}

} // namespace UtilsComponent
