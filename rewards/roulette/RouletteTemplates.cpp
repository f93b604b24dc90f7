/*
 * Registers two entity templates by name during static initialisation: the button that opens the
 * roulette and the panel itself. The button's template passes two hooks for the panel, one that
 * shows its buttons and one that binds its close button. The panel's template stores the wheel and
 * the arrow as object ids in ComponentRoulette before it starts the panel's behaviour.
 */
#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "platform/ecs/World.h"
#include "rewards/roulette/ComponentRoulette.h"
#include "rewards/roulette/ModelButtonRouletteAI.h"
#include "rewards/roulette/ModelRouletteAI.h"
#include "services/offline/OnOffLine_Actor.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MenuWindowButton.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace {

void ShowButtons(ecs::Entity panel) {
    if (BannerParts parts = BannerParts::Of(panel); parts.button) parts.button->Show(true);
}

void BindClose(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    MonoUIButtonNoSignals* close = parts.button ? parts.button->NoSignals(0) : nullptr;
    if (!close) return;
    // Captures the panel by value, because the click comes after BindClose has returned. The two
    // entities the button passes are not needed.
    close->legat = [panel](ecs::Entity, ecs::Entity) {
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
        StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds);
    };
}

// The main-screen button that opens the roulette panel.
void ButtonRoulette(ecs::Entity e) {
    IDForTraining::entButtonRoulette = e;
    MenuWindowButton::Bind(e, {"Model Roulette", "Roulette", ShowButtons, BindClose});
    AI::ModelButtonRouletteAI(e);
}

// The roulette panel: its wheel and arrow, and the rule that an advert that failed closes it
// when play resumes.
void Roulette(ecs::Entity e) {
    ID::entityRoulette = e;
    ComponentRoulette& roulette = GameWorld().add<ComponentRoulette>(e);
    BannerParts parts = BannerParts::Of(e);
    // Indices 0 and 1 are both read below, so a list with fewer than two objects leaves the
    // component without wheel and arrow.
    if (parts.go && parts.go->goList.size() > 1) {
        engine::SceneObject* wheel = parts.go->goList[0];
        engine::SceneObject* arrow = parts.go->goList[1];
        if (wheel) {
            wheel->setActive(true);
            // One object serves as both transform and body, so both fields get the same id.
            roulette.rtRoulette = roulette.rbRoulette = wheel->id();
        }
        if (arrow) {
            arrow->setActive(true);
            roulette.MonoViewArrow = arrow->id();
        }
    }
    EntityWatchers::Keep(e, UtilityChief::ThisStateOn(e, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OnAllBeh", [e] {
                             // The panel may already be gone when the state comes on, so its
                             // existence is checked before the release. Without a failed advert it
                             // stays open.
                             if (GameWorld().exists(e) && ID::actorOnOffLine_Ads &&
                                 ID::actorOnOffLine_Ads->lastRewardedAdFailed)
                                 GameWorld().release(e);
                         }));
    AI::ModelRouletteAI(e);
}

const Model::Registration buttonRegistration{"ButtonRoulette", ButtonRoulette};
const Model::Registration panelRegistration{"Roulette", Roulette};

} // namespace
