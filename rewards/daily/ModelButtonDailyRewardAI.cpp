/*
 * Counts the wait for the next daily reward down by frame time, whether or not the panel is open,
 * then closes and releases an open panel. Waiting both starts the routine and keeps its loop
 * going.
 */
#include "rewards/daily/ModelButtonDailyRewardAI.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "ui/buttons/ButtonCountdownAI.h"

namespace {

ecs::World& W() { return GameWorld(); }

bool Waiting() { return DataGame::Use && DataGame::Use->dailyReward_timerToNextDailyReward > 0; }

ecs::Routine CountDown() {
    while (Waiting()) {
        // May end just below zero (0.010 - 0.016 = -0.006), so a finished wait is tested with <=
        // 0, not == 0.
        DataGame::Use->dailyReward_timerToNextDailyReward -= W().time().delta;
        co_await ecs::NextFrame{};
    }
    if (W().exists(ID::entDailyReward)) {
        WindowStack::Close(ID::entDailyReward);
        W().release(ID::entDailyReward);
    }
}

} // namespace

namespace AI {

void ModelButtonDailyRewardAI(ecs::Entity entity) { ButtonCountdownAI::Attach(entity, Waiting, CountDown); }

} // namespace AI
