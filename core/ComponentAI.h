#pragma once

#include <functional>
#include <vector>

#include "core/Behaviour.h"

// The behaviour list of an acting entity. Index order is priority order: the last entry ranks
// highest. Reset on release: everything back to these defaults.
struct ComponentAI {
    ComponentAI() { arrBeh.reserve(5); }

    std::vector<Behaviour> arrBeh;
    int indexActiveBeh = 0; // list length after an AI_Death behaviour ended: nothing runs any more
    TypeEnumAI previousBehWork = TypeEnumAI::none;
    ecs::RoutineHandle handleStarter; // while this runs the scheduler leaves the entity alone
    std::function<void()> callbackIsLoaded;
    bool continue_ = false; // one-shot confirmation flag ("continue" in the rules)

    // Reads and clears the confirmation flag.
    bool Continue() {
        bool c = continue_;
        continue_ = false;
        return c;
    }
};
