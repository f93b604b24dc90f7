#pragma once

#include "platform/ecs/Routine.h"
#include "platform/ecs/Watchers.h"
#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
}

// The income a second under the money counter ("MonoIncomeRate", on a text object): "+1.2M/s" in
// the player's notation, the very figure the statistics keep as the best income a second. Written
// at once when enabled, then once a second: the income formula is too dear for every frame.
// Empty while nothing produces. Field "badge" (optional): a text shown for a moment over the rate
// when a reward raises the income multiplier ("income ×1.2").
class MonoIncomeRate : public engine::Script {
public:
    static constexpr double kBadgeSeconds = 2.5;

    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void Refresh();

    engine::SceneObject* badge = nullptr;

private:
    ecs::Routine EverySecond();
    void ShowBadge(float multiplier);
    void HideBadge();

    ecs::RoutineHandle routine_{};
    ecs::RoutineHandle badgeGoes_{};
    ecs::WatcherId multiplierWatch_{};
    float multiplier_ = 1;
};
