/*
 * Sets up the offline entity: finds its advert providers, creates its behaviours and starts them,
 * and keeps the provider weights in step with the localisation source. Setup publishes the actor
 * through ID, and OnDestroyActor takes back both that pointer and the refresh subscription.
 */
#include "services/offline/OnOffLine_Actor.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "services/ads/ADS_myTarget.h"
#include "services/ads/IronSourceADS.h"
#include "services/offline/OnOffLine_AI.h"
#include "ui/texts/GameLocalization.h"

namespace {
const bool registered = engine::registerScript<OnOffLine_Actor>("OnOffLine_Actor");

// Looks at the object itself first, then at its direct children in order; deeper descendants are
// not searched.
template <class T>
T* OnObjectOrChildren(const engine::SceneObject& object) {
    if (T* t = object.script<T>()) return t;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (T* t = object.child(i)->script<T>()) return t;
    return nullptr;
}
} // namespace

OnOffLine_Actor::OnOffLine_Actor() = default;
// Defined here, where OnOffLine_AI is a complete type, as the unique_ptr needs that to delete it.
OnOffLine_Actor::~OnOffLine_Actor() = default;

void OnOffLine_Actor::Setup() {
    ID::actorOnOffLine_Ads = this;
    ironSourceADS = OnObjectOrChildren<IronSourceADS>(object());
    ads_myTarget = OnObjectOrChildren<ADS_myTarget>(object());
    if (!ads_myTarget) ads_myTarget = ironSourceADS;
    // The component has to exist before OnOffLine_AI is built, since that constructor adds the
    // behaviours to it.
    ComponentAI& cAI = GameWorld().add<ComponentAI>(entity());
    ai_ = std::make_unique<OnOffLine_AI>(this, cAI);
    ReadChances();
    ComponentAI* c = GameWorld().get<ComponentAI>(entity());
    c->handleStarter = GameWorld().run(ai_->Starter(), entity());
}

void OnOffLine_Actor::ReadChances() {
    // A die without a whole-number term keeps its present weight, so a single tuned term of 50 for
    // the first gives 50 against 20.
    for (Dice& dice : dices)
        if (auto chance = GameLocalization().integerTerm(dice.name)) dice.chance = float(*chance);
}

void OnOffLine_Actor::SubscribeRemoteRefresh() {
    // 0 stands for no subscription, so a repeated call adds no second callback.
    if (!refreshSubscription_) refreshSubscription_ = GameLocalization().onRefresh([this] { ReadChances(); });
}

void OnOffLine_Actor::OnDestroyActor() {
    // The callback captures this and must not outlive the actor.
    if (refreshSubscription_) GameLocalization().offRefresh(refreshSubscription_);
    refreshSubscription_ = 0;
    if (ID::actorOnOffLine_Ads == this) ID::actorOnOffLine_Ads = nullptr;
}
