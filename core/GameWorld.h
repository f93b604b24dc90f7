#pragma once

#include "platform/ecs/World.h"

// The one world of the running game. It outlives scenes: a scene end clears it (World::clear),
// which keeps entity ages, so handles held in registries never name a later entity.
ecs::World& GameWorld();
