#include "rewards/daily/ModelButtonDailyRewardAI.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"

namespace {

ecs::World& W() { return GameWorld(); }

bool Waiting() { return DataGame::Use && DataGame::Use->dailyReward_timerToNextDailyReward > 0; }

ecs::Routine Starter() { co_await ecs::NextFrame{}; }

ecs::Routine TriggerWait(ecs::Entity button) {
    for (;;) {
        if (Waiting()) {
            UtilsProcessor::EnableBeh(button, TypeEnumAI::AI_WorkDefault);
            co_return;
        }
        co_await ecs::NextFrame{};
    }
}

ecs::Routine CountDown() {
    while (Waiting()) {
        DataGame::Use->dailyReward_timerToNextDailyReward -= W().time().delta;
        co_await ecs::NextFrame{};
    }
    if (W().exists(ID::entDailyReward)) {
        W().release(ID::entDailyReward);
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
    }
}

bool StopAndAgree(ecs::Entity e, TypeEnumAI) {
    UtilsProcessor::StopThisBeh(e);
    return true;
}

} // namespace

namespace AI {

void ModelButtonDailyRewardAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(), entity);

    Behaviour countDown;
    countDown.name = TypeEnumAI::AI_WorkDefault;
    countDown.trigger = [](ecs::Entity e, TypeEnumAI) { return TriggerWait(e); };
    countDown.behaviour = [](ecs::Entity, ecs::Entity, TypeEnumAI) { return CountDown(); };
    countDown.killBehaviour = StopAndAgree;
    UtilsProcessor::AddBehaviour(cAI, std::move(countDown));
}

} // namespace AI
