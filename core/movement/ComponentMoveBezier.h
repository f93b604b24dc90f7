#pragma once

#include <functional>

#include "core/movement/TypeBezier.h"
#include "core/utils/Vec3.h"

// A flight from posToMove.c0 to posToMove.c1 in timeToFinish seconds, straight or through the
// control point c2 (all zero: ProcessorMoveBezier makes a random one beside the line when the
// flight starts). The entity needs a ComponentObject: its cached position is what moves. The
// flight starts at the structural pass after the component is added; removing the component
// stops it where it is. callBack runs once, in the frame after the entity reached c1.
// Reset on release: callBack empty, posToMove all zero.
struct ComponentMoveBezier {
    TypeBezier typeBezier = TypeBezier::n1;
    std::function<void()> callBack;
    Float3x3 posToMove;
    float observedDistance = 0; // covered so far, in the units of distanceFull
    float sidePosMultMin = 0.9f;
    float sidePosMultMax = 1.1f;
    float distanceFull = 0;        // approximate path length, from c0 and c1
    float velocityToOneSecond = 0; // distanceFull / timeToFinish
    float timeToFinish = 0;
    // 0: the mover glides, a new place every frame. Else it steps this many times a second (a
    // passer-by's strides), so the screen does not change every frame for it.
    float stepsPerSecond = 0;
    bool prepared = false; // the start has computed the fields above

    void Reset() {
        callBack = nullptr;
        posToMove = {};
        stepsPerSecond = 0;
        prepared = false;
    }
};
