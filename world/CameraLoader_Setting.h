#pragma once

#include "core/GenericActor.h"

class CameraLoader_Actor;

// The loader camera's static wiring: there is none (its animator is all it needs).
class CameraLoader_Setting : public GenericActor<CameraLoader_Actor> {
public:
    using GenericActor::GenericActor;
};
