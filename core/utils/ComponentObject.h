#pragma once

#include "core/utils/Obj.h"
#include "platform/engine/SceneObject.h"

// Binds an entity to its scene object (UtilsComponent::SetCache). Scene objects are named by
// id, never by pointer, so an object destroyed meanwhile is found by nobody.
// Reset on release: the three object references cleared; `obj` keeps its values until the
// component is cached again.
struct ComponentObject {
    engine::ObjectId tr = 0;                      // the entity's scene object
    engine::ObjectId rb2D = 0;                    // the object whose rigid body moves the entity, set by
                                                  // the templates that move by physics; 0 for none
    engine::ObjectId rectTransformLocalScale = 0; // the interface object given when cached, or 0
    Obj obj;

    void Reset() {
        tr = 0;
        rb2D = 0;
        rectTransformLocalScale = 0;
    }
};
