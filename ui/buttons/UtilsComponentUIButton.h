#pragma once

#include "platform/ecs/Entity.h"

struct ComponentUIButtonObj;

namespace UtilsComponent {

// Stores the entity's MonoUIButton (on its object or the first below it) in the component;
// null when the entity has no object or the object no button widget.
void SetCacheMonoUIButton(ComponentUIButtonObj& component, ecs::Entity entity);

} // namespace UtilsComponent
