/*
 * Looks the world up in the current session on every call.
 */
#include "core/GameWorld.h"

#include "platform/session/Session.h"

ecs::World& GameWorld() { return Session::Current().Get<ecs::World>(); }
