#pragma once

#include "platform/ecs/Entity.h"

#include <functional>

// The game's callback: the entity acting (a button entity, say) and a second entity, the none
// handle when there is none.
using Legat = std::function<void(ecs::Entity entWith, ecs::Entity entAnother)>;
