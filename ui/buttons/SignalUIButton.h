#pragma once

#include "platform/ecs/Entity.h"

// A tap on a MonoUIButton, sent to ProcessorUIButton. A chosen-one tap cancels the reaction of
// the latest tap that is still pending.
struct SignalUIButton {
    ecs::Entity entity;
    bool chosenOne = false;
};
