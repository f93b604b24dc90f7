#include "rewards/roulette/ModelRouletteAI.h"

#include "core/ComponentAI.h"
#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/UtilsProcessor.h"
#include "core/effects/Ut_Buffers.h"
#include "economy/DataDeeds.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/Ut_Buy.h"
#include "platform/ecs/World.h"
#include "rewards/roulette/ComponentRoulette.h"
#include "rewards/roulette/DataConstRoulette.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "services/offline/OnOffLine_Actor.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoRigidbody2D.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/CountdownText.h"
#include "ui/texts/MonoTxt.h"
#include "services/offline/RewardedAd.h"

#include <cmath>
#include <string>

namespace {

constexpr size_t kHighlight0 = 2;
constexpr engine::Vec2 kHighlightScale{1.2f, 1.2f};
constexpr float kHighlightSeconds = 0.3f;

ecs::World& W() { return GameWorld(); }

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}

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
    WidgetParts::SetInteractable(spin, on);
    if (!on)
        if (MonoUIButtonNoSignals* press = parts.button->NoSignals(1)) press->legat = nullptr;
}

// A lit highlight stays until the next spin starts.
void DimHighlights(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    for (int k = 0; k < DataConstRoulette::sectorCount; ++k)
        if (engine::SceneObject* h = Highlight(parts, k)) h->setAlpha(0);
}

void Roll(ecs::Entity panel) {
    if (!W().exists(panel)) return;
    DimHighlights(panel);
    ComponentRoulette::Rolling(panel, ComponentRoulette::RollTheDice(panel));
}

void SpinPressed(ecs::Entity panel) {
    DataGame& game = *DataGame::Use;
    // Off at once: a second press before the wheel turns would pay a second spin.
    SetSpinnable(panel, false);
    if (game.roulette.numFreeRotat() == 0) {
        ComponentRoulette::SetTimer(panel);
        if (Ut::Buy(DataRoulette::costRotatCristal, 1)) game.roulette.spinPaid = Roulette::paidCrystals;
        Save();
        W().delay(0.5, [panel] { Roll(panel); });
        return;
    }
    RewardedAd::Show([panel] {
                                  W().delay(0.2, [panel] {
                                      if (!W().exists(panel) || !DataGame::Use) return;
                                      Roulette& roulette = DataGame::Use->roulette;
                                      roulette.numFreeRotat(roulette.numFreeRotat() - 1);
                                      roulette.spinPaid = Roulette::paidFreeSpin;
                                      ComponentRoulette::SetTimer(panel);
                                      Save();
                                      W().delay(0.3, [panel] { Roll(panel); });
                                  });
                              });
}

float AngularVelocity(ecs::Entity panel) {
    engine::SceneObject* wheel = ComponentRoulette::Wheel(panel);
    return wheel && wheel->rigidBody ? wheel->rigidBody->angularVelocity : 0;
}

ecs::Routine Starter(ecs::Entity panel) {
    co_await ecs::NextFrame{};
    BannerParts parts = BannerParts::Of(panel);
    if (!parts.object) co_return;
    auto smallText = [panel](size_t index) -> engine::SceneObject* {
        BannerParts p = BannerParts::Of(panel);
        return p.txt ? At(p.txt->descriptionsSmall, index) : nullptr;
    };
    EntityWatchers::Keep(panel, W().watch(
                                    [panel] {
                                        ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
                                        return c ? c->lastTimer : 0.0f;
                                    },
                                    [smallText](float timer) {
                                        if (engine::SceneObject* t = smallText(1); t && t->text)
                                            t->text->text = CountdownText(timer);
                                    }));
    EntityWatchers::Keep(panel, W().watch([] { return DataGame::Use ? DataGame::Use->roulette.numFreeRotat() : 0; },
                                          [smallText](int spins) {
                                              if (engine::SceneObject* t = smallText(2); t && t->text)
                                                  t->text->text = spins <= 0 ? "0" : std::to_string(spins);
                                          }));
    if (parts.go)
        for (size_t i = 0; i <= kHighlight0 + DataConstRoulette::sectorCount - 1 && i < parts.go->goList.size(); ++i)
            MonoGoAccessories::SetActiveGO(parts.go->goList[i], true);
    DimHighlights(panel);
    if (parts.rigidbodies) parts.rigidbodies->LetsShow(true);
    ComponentRoulette::CheckNumRotat(panel);
}

ecs::Routine TriggerHit(ecs::Entity panel) {
    const DataGame* game = DataGame::Use.get();
    if (!game) co_return;
    if (game->roulette.numFreeRotat() > 0 || DataRoulette::costRotatCristal <= double(game->curCrystal)) {
        SetSpinnable(panel, true);
        BannerParts parts = BannerParts::Of(panel);
        if (MonoUIButtonNoSignals* press = parts.button ? parts.button->NoSignals(1) : nullptr)
            press->legat = [panel](ecs::Entity, ecs::Entity) { SpinPressed(panel); };
        while (W().exists(panel) && AngularVelocity(panel) == 0) co_await ecs::NextFrame{};
        while (W().exists(panel) && std::fabs(AngularVelocity(panel)) > ComponentRoulette::stopDegreesPerSecond) {
            ComponentRoulette::BrakeIfClosing(panel);
            co_await ecs::NextFrame{};
        }
        if (engine::SceneObject* wheel = ComponentRoulette::Wheel(panel); wheel && wheel->rigidBody)
            wheel->rigidBody->angularVelocity = 0;
        UtilsProcessor::EnableBeh(panel, TypeEnumAI::AI_Hit);
        co_return;
    }
    ComponentRoulette::SetTimer(panel);
    SetSpinnable(panel, false);
}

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
        Save();
        ComponentRoulette::CloseIfAsked(panel);
        co_return;
    }
    engine::SceneObject* highlight = Highlight(parts, sector);
    highlight->setAlpha(1);
    Ut::AddBufferResizeObjectUp(highlight, kHighlightScale, kHighlightSeconds, [panel, sector] {
        BannerParts open = BannerParts::Of(panel);
        if (engine::SceneObject* h = Highlight(open, sector))
            Ut::AddBufferResizeObjectDown(h, {1, 1}, kHighlightSeconds);
        if (ComponentAI* c = GameWorld().get<ComponentAI>(panel)) c->continue_ = true;
    });
    const RouletteItem& item = DataConstRoulette::items[size_t(sector)];
    item.legatUlong(item.value);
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

    Behaviour hit;
    hit.name = TypeEnumAI::AI_Hit;
    hit.trigger = [](ecs::Entity e, TypeEnumAI) { return TriggerHit(e); };
    hit.behaviour = [](ecs::Entity e, ecs::Entity, TypeEnumAI) { return Hit(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(hit));
}

} // namespace AI
