#pragma once

#include "core/ActorMono.h"
#include "core/Chief.h"

// The level scene's coordinating object: binds the Chief to its entity, and releases it when
// the scene ends.
class Chief_Actor : public ActorMono {
protected:
    void Setup() override { chief_.Setup(entity()); }
    void OnDestroyActor() override { chief_.Release(); }

private:
    Chief chief_;
};
