#pragma once

#include "core/ID.h"

// Entity handles the tutorial points at, written by the subsystems that create them. Like ID,
// they outlive scenes, not the session; "not assigned" until written.
struct IDForTraining {
    // The values behind the names below, one set per session.
    struct Record {
        ecs::Entity ent1Zone = ID::kUnassigned;
        ecs::Entity entAuditor = ID::kUnassigned;
        ecs::Entity entBoss = ID::kUnassigned;
        ecs::Entity entWatchman = ID::kUnassigned;
        ecs::Entity entChiefTraining = ID::kUnassigned;
        ecs::Entity entButtonDailyReward = ID::kUnassigned;
        ecs::Entity entButtonFriends = ID::kUnassigned;
        ecs::Entity entButtonLevelZoneUp = ID::kUnassigned;
        ecs::Entity entButtonMoneyQuestion = ID::kUnassigned;
        ecs::Entity entButtonRoulette = ID::kUnassigned;
        ecs::Entity entButtonShop = ID::kUnassigned;
        ecs::Entity entButtonShopMoney = ID::kUnassigned;
        ecs::Entity entButtonWorld = ID::kUnassigned; // the world map (its entity carries the map button)
    };

    static constexpr SessionField<&Record::ent1Zone> ent1Zone{};
    static constexpr SessionField<&Record::entAuditor> entAuditor{};
    static constexpr SessionField<&Record::entBoss> entBoss{};
    static constexpr SessionField<&Record::entWatchman> entWatchman{};
    static constexpr SessionField<&Record::entChiefTraining> entChiefTraining{};
    static constexpr SessionField<&Record::entButtonDailyReward> entButtonDailyReward{};
    static constexpr SessionField<&Record::entButtonFriends> entButtonFriends{};
    static constexpr SessionField<&Record::entButtonLevelZoneUp> entButtonLevelZoneUp{};
    static constexpr SessionField<&Record::entButtonMoneyQuestion> entButtonMoneyQuestion{};
    static constexpr SessionField<&Record::entButtonRoulette> entButtonRoulette{};
    static constexpr SessionField<&Record::entButtonShop> entButtonShop{};
    static constexpr SessionField<&Record::entButtonShopMoney> entButtonShopMoney{};
    static constexpr SessionField<&Record::entButtonWorld> entButtonWorld{};
};
