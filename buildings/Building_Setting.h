#pragma once

#include "core/GenericActor.h"

class Building_Actor;

// The building's static wiring: it sets nothing (the scene data carries it all).
class Building_Setting : public GenericActor<Building_Actor> {
public:
    using GenericActor::GenericActor;
};
