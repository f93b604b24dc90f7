/*
 * Runs the roulette panel from opening to prize. Starter fills the texts and sets the watchers,
 * while TriggerHit offers the spin and waits for the wheel to turn and stop. SpinPressed takes the
 * payment and rolls the wheel after a pause; TriggerHit learns of it from the wheel's angular
 * velocity alone. It then enables AI_Hit, and Hit pays the sector the arrow's tag names. The saved
 * spinPaid is set at payment and cleared in Hit, and in between the panel's closing is put off.
 */
#include "rewards/roulette/ModelRouletteAI.h"

#include "core/ComponentAI.h"
#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/UtilsProcessor.h"
#include "core/effects/Ut_Buffers.h"
#include "economy/DataDeeds.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/Ut_Buy.h"
#include "platform/ecs/World.h"
#include "rewards/roulette/ComponentRoulette.h"
#include "rewards/roulette/DataConstRoulette.h"
#include "rewards/roulette/MonoValue_RouletteAverage.h"
#include "rewards/roulette/MonoViewArrow.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "services/offline/OnOffLine_Actor.h"
#include "services/offline/RewardedAd.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoRigidbody2D.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/CountdownText.h"
#include "ui/texts/MonoLocalizedText.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/TermWith.h"
#include "ui/texts/TimeSkipPreview.h"

#include <cmath>
#include <string>

namespace {

// The highlight of sector k is goList entry 2 + k, so the six take up 2 to 7.
constexpr size_t kHighlight0 = 2;
constexpr engine::Vec2 kHighlightScale{1.2f, 1.2f};
constexpr float kHighlightSeconds = 0.3f;
constexpr float kCreepDegreesPerSecond = 20; // off a boundary, slowly
constexpr float kCreepPastBoundary = 0.15f;  // seconds on from it, some 3°, so that the arrow stands inside

ecs::World& W() { return GameWorld(); }

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}

// An index past the end gives null, so callers test the result instead of the list's size.
engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

engine::SceneObject* SpinButton(const BannerParts& parts) {
    return parts.button ? At(parts.button->buttons, 1) : nullptr;
}
engine::SceneObject* Highlight(const BannerParts& parts, int sector) {
    return parts.go ? At(parts.go->goList, kHighlight0 + size_t(sector)) : nullptr;
}

// Interactable or not, and looking it; a spin that cannot be made has no handler either.
void SetSpinnable(ecs::Entity panel, bool on) {
    BannerParts parts = BannerParts::Of(panel);
    engine::SceneObject* spin = SpinButton(parts);
    if (!spin) return;
    // Switching on binds no handler; TriggerHit does that right after its call.
    WidgetParts::SetInteractable(spin, on);
    if (!on)
        if (MonoUIButtonNoSignals* press = parts.button->NoSignals(1)) press->legat = nullptr;
}

// Looked up by name under the panel's object; an object without a text counts as missing, so
// callers may write to line->text directly.
engine::SceneObject* PrizeLine(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    engine::SceneObject* line = parts.object ? parts.object->find("Prize") : nullptr;
    return line && line->text ? line : nullptr;
}

// Before a spin: what each time prize would pay at the buildings now.
void ShowTimePrizes(ecs::Entity panel) {
    // One line for each time skip, with its label and what that much time would pay; the other
    // sectors are passed over.
    engine::SceneObject* line = PrizeLine(panel);
    if (!line || !DataGame::Use) return;
    std::string text;
    for (int k = 0; k < DataConstRoulette::sectorCount; ++k) {
        const RouletteItem& item = DataConstRoulette::items[size_t(k)];
        if (!DataConstRoulette::IsTimeSkip(k)) continue;
        if (!text.empty()) text += "\n";
        text += TermWith("txt_roulette_preview", {{"time", MonoValue_RouletteAverage::Label(k, item.value)},
                                                  {"preview", TimeSkipPays(*DataGame::Use, float(item.value))}});
    }
    line->text->text = text;
}

// What the game held before a prize, to say afterwards what the prize paid.
struct Holdings {
    BigInteger money, coins;
    std::uint64_t gangsters = 0, crystals = 0;
    static Holdings Of(const DataGame& game) {
        Holdings h{game.curMoney, 0, game.moneyGangsters.ValMoneyGangsters(), game.curCrystal};
        // Coins accrued in the zones are summed apart from curMoney, because ShowWon reads a time
        // skip's pay from them.
        for (const auto& [z, zone] : game.zoneBuildingDict) h.coins += zone.coinAccrued;
        return h;
    }
};

// After a spin: one line of what sector k paid, from what changed.
void ShowWon(ecs::Entity panel, int k, const Holdings& before) {
    engine::SceneObject* line = PrizeLine(panel);
    if (!line || !DataGame::Use) return;
    const Holdings after = Holdings::Of(*DataGame::Use);
    const RouletteItem& item = DataConstRoulette::items[size_t(k)];
    std::string prize;
    // A time skip is told by its sector and not by a change, since it may pay nothing and then has
    // a text of its own. The other prizes are told by which holding changed, with crystals as the
    // remaining case.
    if (DataConstRoulette::IsTimeSkip(k)) {
        const BigInteger paid = after.coins - before.coins;
        const std::string time = MonoValue_RouletteAverage::Label(k, item.value);
        prize = paid == 0 ? TermWith("txt_roulette_prize_timeNothing", {{"time", time}})
                          : TermWith("txt_roulette_prize_time",
                                     {{"time", time},
                                      {"preview", TermWith("txt_preview_timeSkip_pays",
                                                           {{"money", DataValueUtils::BigIntToStringInline(paid)}})}});
    } else if (after.money != before.money) {
        prize = TermWith("txt_roulette_prize_cash",
                         {{"money", DataValueUtils::BigIntToStringInline(BigInteger(after.money - before.money))}});
    } else if (after.gangsters != before.gangsters) {
        prize =
            TermWith("txt_roulette_prize_gangsters", {{"count", std::to_string(after.gangsters - before.gangsters)}});
    } else {
        prize = TermWith("txt_roulette_prize_crystals", {{"count", std::to_string(after.crystals - before.crystals)}});
    }
    line->text->text = TermWith("txt_roulette_won", {{"prize", prize}});
}

// A free spin plays an advert first, and its button says so.
void LabelSpin(ecs::Entity panel, int freeSpins) {
    engine::SceneObject* spin = SpinButton(BannerParts::Of(panel));
    engine::SceneObject* label = spin ? spin->find("Label") : nullptr;
    if (MonoLocalizedText* text = label ? label->script<MonoLocalizedText>() : nullptr)
        text->SetTerm(freeSpins > 0 ? "txt_roulette_spinAdvert" : "txt_button_spin");
}

// A lit highlight stays until the next spin starts.
void DimHighlights(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    for (int k = 0; k < DataConstRoulette::sectorCount; ++k)
        if (engine::SceneObject* h = Highlight(parts, k)) h->setAlpha(0);
}

// Runs after a delay, so the panel may be gone by now. RollTheDice is evaluated as the argument,
// so the new drag is in place before Rolling pushes the wheel.
void Roll(ecs::Entity panel) {
    if (!W().exists(panel)) return;
    DimHighlights(panel);
    ComponentRoulette::Rolling(panel, ComponentRoulette::RollTheDice(panel));
}

void SpinPressed(ecs::Entity panel) {
    DataGame& game = *DataGame::Use;
    // Off at once: a second press before the wheel turns would pay a second spin.
    SetSpinnable(panel, false);
    // No free spin is left, so crystals pay and no advert is shown. SetTimer adds an entry just
    // when the queue has room.
    if (game.roulette.numFreeRotat() == 0) {
        ComponentRoulette::SetTimer(panel);
        // From here Close waits for the prize, including the half second before the wheel moves.
        if (Ut::Buy(DataRoulette::costRotatCristal, 1)) game.roulette.spinPaid = Roulette::paidCrystals;
        Save();
        W().delay(0.5, [panel] { Roll(panel); });
        return;
    }
    // The free spin is taken in the callback and not at the press, so nothing is spent before
    // RewardedAd calls back.
    RewardedAd::Show([panel] {
        W().delay(0.2, [panel] {
            // The panel may have gone during the delay; the count is then left untouched.
            if (!W().exists(panel) || !DataGame::Use) return;
            Roulette& roulette = DataGame::Use->roulette;
            // A spin leaves the count here and SetTimer puts its wait in the queue: 3 spins and no
            // entry become 2 spins and one entry.
            roulette.numFreeRotat(roulette.numFreeRotat() - 1);
            roulette.spinPaid = Roulette::paidFreeSpin;
            ComponentRoulette::SetTimer(panel);
            Save();
            // Together with the 0.2 s above this makes the same half second as for a crystal spin.
            W().delay(0.3, [panel] { Roll(panel); });
        });
    });
}

// A missing wheel or rigid body reads as 0, the same as a wheel at rest.
float AngularVelocity(ecs::Entity panel) {
    engine::SceneObject* wheel = ComponentRoulette::Wheel(panel);
    return wheel && wheel->rigidBody ? wheel->rigidBody->angularVelocity : 0;
}

// Sets the panel up once, a frame after it is attached. A panel without its object by then gets no
// watchers and no texts.
ecs::Routine Starter(ecs::Entity panel) {
    co_await ecs::NextFrame{};
    BannerParts parts = BannerParts::Of(panel);
    if (!parts.object) co_return;
    // Finds the text anew on each call, because the watchers below go on using it after this
    // routine has ended. It is captured by value there for the same reason.
    auto smallText = [panel](size_t index) -> engine::SceneObject* {
        BannerParts p = BannerParts::Of(panel);
        return p.txt ? At(p.txt->descriptionsSmall, index) : nullptr;
    };
    // The main-screen button's routine writes lastTimer frame by frame; this watcher turns it into
    // the countdown's text.
    EntityWatchers::Keep(panel, W().watch(
                                    [panel] {
                                        ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
                                        return c ? c->lastTimer : 0.0f;
                                    },
                                    [smallText](float timer) {
                                        if (engine::SceneObject* t = smallText(1); t && t->text)
                                            t->text->text = CountdownText(timer);
                                    }));
    // Follows the saved count, so a spin used or given back changes both the number and the spin
    // button's label.
    EntityWatchers::Keep(panel, W().watch([] { return DataGame::Use ? DataGame::Use->roulette.numFreeRotat() : 0; },
                                          [smallText, panel](int spins) {
                                              if (engine::SceneObject* t = smallText(2); t && t->text)
                                                  t->text->text = spins <= 0 ? "0" : std::to_string(spins);
                                              LabelSpin(panel, spins);
                                          }));
    ShowTimePrizes(panel);
    // Switches on entries 0 to 7, highlights included. DimHighlights then makes those invisible
    // through alpha, so that lighting one later takes just setAlpha(1). The markers at 8 and 9 are
    // left to CheckNumRotat.
    if (parts.go)
        for (size_t i = 0; i <= kHighlight0 + DataConstRoulette::sectorCount - 1 && i < parts.go->goList.size(); ++i)
            MonoGoAccessories::SetActiveGO(parts.go->goList[i], true);
    DimHighlights(panel);
    if (parts.rigidbodies) parts.rigidbodies->LetsShow(true);
    ComponentRoulette::CheckNumRotat(panel);
}

// Offers a spin if a free one is left or the crystals cover the price, then follows the wheel
// until it rests and enables AI_Hit. With neither, the button is switched off and the routine ends
// without a hit.
ecs::Routine TriggerHit(ecs::Entity panel) {
    const DataGame* game = DataGame::Use.get();
    if (!game) co_return;
    if (game->roulette.numFreeRotat() > 0 || DataRoulette::costRotatCristal <= double(game->curCrystal)) {
        SetSpinnable(panel, true);
        BannerParts parts = BannerParts::Of(panel);
        if (MonoUIButtonNoSignals* press = parts.button ? parts.button->NoSignals(1) : nullptr)
            press->legat = [panel](ecs::Entity, ecs::Entity) { SpinPressed(panel); };
        while (W().exists(panel) && AngularVelocity(panel) == 0) co_await ecs::NextFrame{};
        // Remembers the last velocity seen above the stopping speed. The creep needs its sign,
        // which the wheel can no longer give once it has come to rest.
        float turning = AngularVelocity(panel);
        // Drag slows the wheel ever more gently, so it counts as stopped at 2 degrees per second
        // instead of at 0. The absolute value covers both directions.
        while (W().exists(panel) && std::fabs(AngularVelocity(panel)) > ComponentRoulette::stopDegreesPerSecond) {
            turning = AngularVelocity(panel);
            // Checked on every frame of the turn, as the close button may be pressed at any moment
            // of it.
            ComponentRoulette::BrakeIfClosing(panel);
            co_await ecs::NextFrame{};
        }
        // Stopped with the arrow on a boundary, the prize would look arbitrary: the wheel creeps
        // on the way it turned until the arrow points clearly into one sector.
        bool crept = false;
        float inside = 0; // seconds crept with the arrow in one sector
        for (;;) {
            engine::SceneObject* wheel = ComponentRoulette::Wheel(panel);
            engine::SceneObject* arrow = ComponentRoulette::Arrow(panel);
            const MonoViewArrow* view = arrow ? arrow->script<MonoViewArrow>() : nullptr;
            if (!wheel || !wheel->rigidBody) break;
            // An arrow without its view script counts as inside a sector, so the wheel stops where
            // it is instead of creeping on forever.
            const bool inOne = !view || view->InOneSector();
            // A wheel that stopped inside a sector halts at once. One that had to creep goes on
            // for 0.15 s of time inside, which at 20 degrees per second is 3 degrees past the
            // boundary.
            if (inOne && (!crept || inside >= kCreepPastBoundary)) {
                // Takes away the remaining speed of up to 2 degrees per second, or the creep, so
                // that the arrow does not drift into another sector before Hit reads its tag.
                wheel->rigidBody->angularVelocity = 0;
                break;
            }
            if (inOne) inside += W().time().delta;
            crept = true;
            // Set again on each frame, because the wheel's drag keeps slowing it. copysign gives
            // the 20 degrees per second the direction of the spin: a last velocity of -2.4 gives
            // -20.
            wheel->rigidBody->angularVelocity = std::copysign(kCreepDegreesPerSecond, turning);
            co_await ecs::NextFrame{};
        }
        UtilsProcessor::EnableBeh(panel, TypeEnumAI::AI_Hit);
        co_return;
    }
    // Makes sure a wait is queued, so that the button's countdown has something to run on and a
    // spin comes back.
    ComponentRoulette::SetTimer(panel);
    SetSpinnable(panel, false);
}

// Pays the prize and shows it, then closes the panel if that was asked during the spin. The order
// matters: the spin is marked as over, the holdings are noted, the prize is paid, and the won line
// is made from the difference.
ecs::Routine Hit(ecs::Entity panel) {
    DataMetrica::SendMetricaEvent("multi_roulette");
    CountDeed(&DataDeeds::wheelSpins);
    BannerParts parts = BannerParts::Of(panel);
    if (!Highlight(parts, 0)) co_return;
    // The spin is over whatever it pays: a quit from here on has nothing to give back.
    if (DataGame::Use) DataGame::Use->roulette.spinPaid = Roulette::notPaid;
    engine::SceneObject* arrow = ComponentRoulette::Arrow(panel);
    const int sector = arrow ? DataConstRoulette::SectorOfTag(arrow->tag) : -1;
    if (sector < 0) {
        ServiceLog("roulette: the arrow names no sector (" + (arrow ? arrow->tag : std::string("no arrow")) +
                   "): no prize");
        // No prize function runs on this path, so the cleared spinPaid has to be reported for
        // saving here.
        Save();
        ComponentRoulette::CloseIfAsked(panel);
        co_return;
    }
    engine::SceneObject* highlight = Highlight(parts, sector);
    highlight->setAlpha(1);
    // The highlight grows to 1.2 and then shrinks back to 1. The callback runs later, so it looks
    // the highlight and the component up again, and its continue_ releases the wait at the end of
    // this routine.
    Ut::AddBufferResizeObjectUp(highlight, kHighlightScale, kHighlightSeconds, [panel, sector] {
        BannerParts open = BannerParts::Of(panel);
        if (engine::SceneObject* h = Highlight(open, sector))
            Ut::AddBufferResizeObjectDown(h, {1, 1}, kHighlightSeconds);
        if (ComponentAI* c = GameWorld().get<ComponentAI>(panel)) c->continue_ = true;
    });
    const RouletteItem& item = DataConstRoulette::items[size_t(sector)];
    // Must be read before the next call pays; afterwards ShowWon would find no difference.
    const Holdings before = DataGame::Use ? Holdings::Of(*DataGame::Use) : Holdings{};
    item.legatUlong(item.value);
    ShowWon(panel, sector, before);
    // Holds the routine until the highlight has grown, so a panel whose closing was put off still
    // shows its prize first. A component that is gone ends the wait too.
    for (;;) {
        ComponentAI* c = W().get<ComponentAI>(panel);
        if (!c || c->Continue()) break;
        co_await ecs::NextFrame{};
    }
    ComponentRoulette::CloseIfAsked(panel);
}

} // namespace

namespace AI {

void ModelRouletteAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(entity), entity);

    // The name must be the one TriggerHit passes to EnableBeh, since that is how the finished turn
    // leads to Hit.
    Behaviour hit;
    hit.name = TypeEnumAI::AI_Hit;
    hit.trigger = [](ecs::Entity e, TypeEnumAI) { return TriggerHit(e); };
    hit.behaviour = [](ecs::Entity e, ecs::Entity, TypeEnumAI) { return Hit(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(hit));
}

} // namespace AI
