#pragma once

#include "platform/engine/SceneObject.h"

// Where an animated entity shows its frames: the object holding its sprite renderer and the one
// holding its screen image, by object id (0 = absent), so a destroyed object is skipped instead
// of touched. Both show the same frame.
struct ComponentRenderer {
    engine::ObjectId sourceSr = 0;
    engine::ObjectId sourceImage = 0;
};
