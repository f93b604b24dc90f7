#pragma once

#include <cstdint>
#include <functional>

#include "platform/ecs/Routine.h"

class LoadGame1View;

// What the level's start-up reaches outside this folder. Each hook may be empty.
struct StarterLevelHooks {
    std::function<void()> setupTweens;             // capacity: 1000 tweens, 50 sequences
    std::function<void()> reuseCollisionCallbacks; // physics reuses its contact records
    std::function<uint32_t()> engineRandom;        // an integer in [1, 9999], both ends included
    std::function<void()> collectAnimSetup;        // sprite sequences, between the first two rows

    // The data objects: each loads its asset by name, stores it in its Use, then runs its
    // Setup. Run in this order: DataGame's set-up reads what DataRegion's restored.
    std::function<void()> loadDataRegion;
    std::function<void()> loadDataValue;
    std::function<void()> loadDataGame;
    std::function<void()> loadDataResources;
    std::function<void()> loadDataShopRegion5;

    LoadGame1View* loadView = nullptr;
};

// The level scene's starter. Setup does the level start-up in its binding order and returns the
// handle of the level start routine (LoadGame1).
struct StarterLevel {
    static ecs::RoutineHandle Setup(const StarterLevelHooks& hooks);
};
