#pragma once

#include "core/ID.h"

// Entity handles the tutorial points at, written by the subsystems that create them.
// Outlives scenes like ID; "not assigned" until written.
struct IDForTraining {
    static inline ecs::Entity ent1Zone = ID::kUnassigned;
    static inline ecs::Entity entAuditor = ID::kUnassigned;
    static inline ecs::Entity entBoss = ID::kUnassigned;
    static inline ecs::Entity entWatchman = ID::kUnassigned;
    static inline ecs::Entity entChiefTraining = ID::kUnassigned;
    static inline ecs::Entity entButtonDailyReward = ID::kUnassigned;
    static inline ecs::Entity entButtonFriends = ID::kUnassigned;
    static inline ecs::Entity entButtonLevelZoneUp = ID::kUnassigned;
    static inline ecs::Entity entButtonMoneyQuestion = ID::kUnassigned;
    static inline ecs::Entity entButtonRoulette = ID::kUnassigned;
    static inline ecs::Entity entButtonShop = ID::kUnassigned;
    static inline ecs::Entity entButtonShopMoney = ID::kUnassigned;
    static inline ecs::Entity entButtonWorld = ID::kUnassigned; // the world map (its entity carries the map button)
};
