#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"

// The income a second under the money counter ("MonoIncomeRate", on a text object): "+1.2M/s" in
// the player's notation, the very figure the statistics keep as the best income a second. Written
// at once when enabled, then once a second: the income formula is too dear for every frame.
// Empty while nothing produces.
class MonoIncomeRate : public engine::Script {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void Refresh();

private:
    ecs::Routine EverySecond();
    ecs::RoutineHandle routine_{};
};
