#pragma once

#include <cstdint>

#include "core/GameState.h"

// Tag numbers carried by entities, and the values of the game-state key (not used as tags).
struct Tag {
    static constexpr uint16_t UI_Button = 1;
    static constexpr uint16_t TypeCamera = 18;
    static constexpr uint16_t TypeChief = 19;
    static constexpr uint16_t TypeWorker = 20;
    static constexpr uint16_t TypeGridZone = 23;

    static constexpr int GlobalState_None = int(GameState::None);
    static constexpr int GlobalState_OnUpgradeBilding = int(GameState::OnUpgradeBilding);
    static constexpr int GlobalState_AuditorOnWork = int(GameState::AuditorOnWork);
    static constexpr int GlobalState_BossOnWork = int(GameState::BossOnWork);
    static constexpr int GlobalState_OffAllBeh = int(GameState::OffAllBeh);
    static constexpr int GlobalState_OnAllBeh = int(GameState::OnAllBeh);
    static constexpr int GlobalState_OnFriendsBilding = int(GameState::OnFriendsBilding);
};

// Kind numbers of tappable scene objects, added to their entity as a tag when not 0.
struct Tags_TypeGroup {
    static constexpr uint16_t Type_button = 0;
    static constexpr uint16_t Type_building = 1;
    static constexpr uint16_t Type_mob = 2;
    static constexpr uint16_t Type_Helicopter = 3;
    static constexpr uint16_t Type_Test = 4;
};
