#pragma once

#include "platform/ecs/World.h"

// The world of the running session. It outlives scenes: a scene end clears it (World::clear),
// which keeps entity ages, so handles held in registries never name a later entity.
ecs::World& GameWorld();
