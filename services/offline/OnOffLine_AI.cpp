/*
 * Handles the return after an absence and the whole course of a rewarded advert, as three
 * behaviours on one ComponentAI. The show behaviour picks a provider, starts it and keeps it in
 * actor->tempADS. The end trigger polls that provider until it reports an ending, then enables the
 * end behaviour, which runs the reward stored in callbackIsLoaded or closes the wheel, and clears
 * tempADS for the next show. If no provider is ready, a banner takes the advert's place and its
 * closing lets the show behaviour finish.
 */
#include "services/offline/OnOffLine_AI.h"

#include "core/Chief.h"
#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "economy/DataDeeds.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "platform/ecs/World.h"
#include "services/ServiceLog.h"
#include "services/ads/Iads.h"
#include "services/analytics/DataMetrica.h"
#include "services/offline/OnOffLine_Actor.h"
#include "services/offline/RewardedAd.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/GameLocalization.h"

#include <span>

namespace {

bool Alive(ecs::Entity entity) { return GameWorld().exists(entity); }

bool Ready(Iads* ads) { return ads && ads->AdIsReady(); }

void ResumePlay() {
    if (!UtilityChief::CheckStateGame(Chief::Use, Tag::GlobalState_OnAllBeh))
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
}

// An advert that failed closes the wheel that asked for it.
void CloseRoulette() {
    // Every failed show comes through here, also when no wheel is open, hence the check.
    if (!Alive(ID::entityRoulette)) return;
    WindowStack::Close(ID::entityRoulette);
    GameWorld().release(ID::entityRoulette);
}

} // namespace

// The behaviours capture this, so the object must live as long as they stay registered in cAI.
OnOffLine_AI::OnOffLine_AI(OnOffLine_Actor* actor, ComponentAI& cAI) : GenericActor(actor) {
    Behaviour back;
    back.name = TypeEnumAI::AI_Offline_to_Online;
    back.trigger = [this](ecs::Entity e, TypeEnumAI) { return AbsenceTrigger(e); };
    back.behaviour = [this](ecs::Entity e, ecs::Entity, TypeEnumAI) { return ReturnRoutine(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(back));

    Behaviour show;
    show.name = TypeEnumAI::ADSChief_AI_ShowRewardedAd;
    show.behaviour = [this](ecs::Entity e, ecs::Entity, TypeEnumAI) { return ShowRoutine(e); };
    // Raises continue_ for the wait loop at the end of ShowRoutine before the behaviour is
    // stopped.
    show.killBehaviour = [](ecs::Entity e, TypeEnumAI) {
        if (ComponentAI* c = GameWorld().get<ComponentAI>(e)) c->continue_ = true;
        UtilsProcessor::StopThisBeh(e);
        return true;
    };
    UtilsProcessor::AddBehaviour(cAI, std::move(show));

    Behaviour end;
    end.name = TypeEnumAI::ADS_AI_ShowEnd;
    end.trigger = [this](ecs::Entity e, TypeEnumAI) { return EndTrigger(e); };
    end.behaviour = [this](ecs::Entity e, ecs::Entity, TypeEnumAI) { return EndRoutine(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(end));
}

ecs::Routine OnOffLine_AI::Starter() {
    actor->SubscribeRemoteRefresh();
    // A start without an absence leaves nothing for the start-up mark to stand for: were it
    // kept, the first return from the background would be taken for the start and not paid.
    if (DataGame::Use && DataGame::Use->tempOfflineSeconds == 0) DataGame::Use->tempOnStartGame = false;
    // Outside Russian both pointers name the same provider, so ShowRoutine ends up with
    // ironSourceADS whichever die is drawn.
    if (GameLocalization().language() != "Russian") actor->ads_myTarget = actor->ironSourceADS;
    co_await ecs::NextFrame{};
}

ecs::Routine OnOffLine_AI::AbsenceTrigger(ecs::Entity entity) {
    // The wait of one frame before giving up keeps a trigger that is started again and again from
    // spinning within a single frame.
    if (!DataGame::Use || DataGame::Use->tempOfflineSeconds == 0) {
        co_await ecs::NextFrame{};
        co_return;
    }
    UtilsProcessor::EnableBeh(entity, TypeEnumAI::AI_Offline_to_Online);
}

ecs::Routine OnOffLine_AI::ReturnRoutine(ecs::Entity) {
    DataGame& game = *DataGame::Use;
    // The first absence after a start only clears the mark here; later ones are settled from the
    // saved state, if there is one. The welcome-back step below applies to both cases.
    if (game.tempOnStartGame) {
        game.tempOnStartGame = false;
    } else if (game.tempDataSave) {
        game.DataOfflineRelevantSave(*game.tempDataSave);
        if (DataRegion::Use) DataRegion::Use->DataOfflineRelevantSave(game.tempOfflineSeconds);
    }
    if (game.tempOfflineSeconds >= kWelcomeBackSeconds)
        UtilsProcessor::EnableBeh(ID::entityChief, TypeEnumAI::AI_BackOnLine, ecs::kNoEntity, ResumePlay);
    // Cleared last: the steps above still read it, and a value left in place would make
    // AbsenceTrigger fire again for the same absence.
    game.tempOfflineSeconds = 0;
    co_await ecs::NextFrame{};
}

// Prefers the provider drawn by weight but falls back to the other one, then stays running until
// the component says to continue.
ecs::Routine OnOffLine_AI::ShowRoutine(ecs::Entity entity) {
    Iads* first = actor->ironSourceADS;
    Iads* second = actor->ads_myTarget;
    if (Ready(first) || Ready(second)) {
        const ecs::IWeighted* items[] = {&actor->dices[0], &actor->dices[1]};
        int drawn = ecs::WeightedChoice(std::span<const ecs::IWeighted* const>(items), Rand::rnd.NextFloat());
        // A negative index means that nothing was drawn; die 0 then stands in.
        actor->nextDice = &actor->dices[drawn < 0 ? 0 : std::size_t(drawn)];
        Iads* preferred = actor->nextDice->name == OnOffLine_Actor::kMyTarget ? second : first;
        Iads* other = preferred == first ? second : first;
        // At least one provider is ready in this branch, so if the preferred one is not, the other
        // must be. For example, when the draw names kMyTarget while it is still loading, first is
        // shown.
        actor->tempADS = (Ready(preferred) ? preferred : other)->AdShow();
    } else {
        // With no advert to watch the stored reward is dropped, so a later advert cannot pay it
        // out by mistake.
        actor->lastRewardedAdFailed = true;
        CloseRoulette();
        if (ComponentAI* c = GameWorld().get<ComponentAI>(entity)) c->callbackIsLoaded = {};
        OpenInternetError(entity);
    }
    for (;;) {
        // Looked up afresh each frame, because the entity may disappear during the wait; that ends
        // the loop too.
        ComponentAI* c = GameWorld().get<ComponentAI>(entity);
        if (!c || c->Continue()) break;
        co_await ecs::NextFrame{};
    }
}

// Replaces the advert with a banner and carries on through nested callbacks: grow, bind the close
// button, wait for the tap, a short delay, resume play, shrink. Only after the shrinking is
// continue_ set, so ShowRoutine stays busy until the banner has gone.
void OnOffLine_AI::OpenInternetError(ecs::Entity entity) {
    ecs::Entity banner = StaticBanners::CreateBanner(kBannerInternetError, true);
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.button) {
        // Without its close button nobody could close it: play goes on as if it had been closed.
        ServiceWarning("OnOffLine_AI: the banner monoBannerInternetError is missing or has no buttons");
        if (GameWorld().exists(banner)) GameWorld().release(banner);
        RewardedAd::Done();
        ResumePlay();
        if (ComponentAI* c = GameWorld().get<ComponentAI>(entity)) c->continue_ = true;
        return;
    }
    parts.button->Show(true);
    WindowStack::Open(banner, kBannerInternetError);
    // The close handler is bound only once the banner is fully grown, so this code gives a tap
    // during the growth nothing to run.
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [entity, banner] {
        BannerParts grown = BannerParts::Of(banner);
        MonoUIButtonNoSignals* close = grown.button ? grown.button->NoSignals(0) : nullptr;
        if (!close) return;
        close->legat = [entity, banner](ecs::Entity, ecs::Entity) {
            BannerParts open = BannerParts::Of(banner);
            if (MonoUIButtonNoSignals* b = open.button ? open.button->NoSignals(0) : nullptr) b->legat = nullptr;
            GameWorld().delay(StaticBanners::kButtonDelay, [entity, banner] {
                WindowStack::Close(banner);
                RewardedAd::Done();
                ResumePlay();
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [entity] {
                    if (ComponentAI* c = GameWorld().get<ComponentAI>(entity)) c->continue_ = true;
                });
            });
        };
    });
}

// Waits in two stages, first for a show to start, then for its ending. tempADS must stay set
// during the second stage, which reads it every frame; EndRoutine, which clears it, is enabled
// only afterwards.
ecs::Routine OnOffLine_AI::EndTrigger(ecs::Entity entity) {
    co_await ecs::NextFrame{};
    while (Alive(entity) && !actor->tempADS) co_await ecs::NextFrame{};
    while (Alive(entity) && !actor->tempADS->ShowFinished() && !actor->tempADS->ShowFailed()) co_await ecs::NextFrame{};
    if (Alive(entity)) UtilsProcessor::EnableBeh(entity, TypeEnumAI::ADS_AI_ShowEnd);
}

ecs::Routine OnOffLine_AI::EndRoutine(ecs::Entity entity) {
    ComponentAI* c = GameWorld().get<ComponentAI>(entity);
    if (!c || !actor->tempADS) co_return;
    // Taken out before it runs, so a reward that asks for another advert can store its own.
    std::function<void()> reward = std::move(c->callbackIsLoaded);
    c->callbackIsLoaded = {};
    Iads* shown = actor->tempADS;
    // ShowFinished decides, not ShowFailed, because both can be set: IronSourceADS marks a reward
    // as finished and the closing that follows as failed. A watched advert therefore still counts
    // as a success.
    actor->lastRewardedAdFailed = !shown->ShowFinished();
    if (shown->ShowFinished()) {
        DataMetrica::SendSocialAppEvent("fb_mobile_content_view");
        CountDeed(&DataDeeds::advertsWatched);
        co_await ecs::WaitSeconds{0.07};
        if (!Alive(entity)) co_return;
        // Off the stack first: a reward may ask for the next advert.
        RewardedAd::Done();
        if (reward) reward();
    } else {
        DataMetrica::SendMultiEvent("ADS_Closed");
        CloseRoulette();
        RewardedAd::Done();
        ResumePlay();
    }
    // Even a show without a stored reward is wound up, or the end trigger would fire forever.
    shown->AdReset();
    // Back to null, so the first wait in EndTrigger holds until the next AdShow.
    actor->tempADS = nullptr;
    co_await ecs::NextFrame{};
}
