#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/buttons/Legat.h"

// The clip animation of a coin: its animator's and its sprite's objects (by id, 0 = none), the
// callbacks that start and end its idle mini-animation, and that routine while it runs.
// Reset on release: all empty.
struct ComponentAnimKinet {
    engine::ObjectId animator = 0;
    engine::ObjectId rendererSr = 0;
    Legat startMiniAnimationLegat;
    Legat endMiniAnimationLegat;
    ecs::RoutineHandle miniAnimation;
};
