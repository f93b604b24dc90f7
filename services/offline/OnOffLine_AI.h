#pragma once

#include "core/GenericActor.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

class OnOffLine_Actor;
struct ComponentAI;

// The behaviour list of the offline entity, lowest priority first:
//   AI_Offline_to_Online       fired by the absence trigger: applies an absence (unless the
//                              start-up load paid it already) and, after 600 s or more, asks the
//                              level chief for its welcome-back banner
//   ADSChief_AI_ShowRewardedAd fired by code offering a reward: shows an advert of a provider
//                              drawn by weight, or the no-connection banner when none is ready
//                              (the reward is then dropped); interruptible
//   ADS_AI_ShowEnd             fired when the shown advert reports finished or failed: runs the
//                              reward only when watched to the end, else play resumes (211)
class OnOffLine_AI : public GenericActor<OnOffLine_Actor> {
public:
    static constexpr double kWelcomeBackSeconds = 600;
    static constexpr const char* kBannerInternetError = "monoBannerInternetError";

    OnOffLine_AI(OnOffLine_Actor* actor, ComponentAI& cAI);

    // Subscribes to the remote refresh, pairs the providers; then the scheduler may act.
    ecs::Routine Starter();

private:
    ecs::Routine AbsenceTrigger(ecs::Entity entity);
    ecs::Routine ReturnRoutine(ecs::Entity entity);
    ecs::Routine ShowRoutine(ecs::Entity entity);
    ecs::Routine EndTrigger(ecs::Entity entity);
    ecs::Routine EndRoutine(ecs::Entity entity);
    void OpenInternetError(ecs::Entity entity);
};
