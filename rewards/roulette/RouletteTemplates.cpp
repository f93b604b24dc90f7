/*
 * Registers the two templates of the roulette: the main-screen button and the panel it opens. Each
 * stores its entity in a global id and attaches its AI last. The button hands its menu binding two
 * callbacks that take the panel, one to show the panel's buttons and one to wire its close button.
 * The panel records the ids of its wheel and arrow in a ComponentRoulette.
 */
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/WindowStack.h"
#include "platform/ecs/World.h"
#include "rewards/roulette/ComponentRoulette.h"
#include "rewards/roulette/ModelButtonRouletteAI.h"
#include "rewards/roulette/ModelRouletteAI.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/buttons/MenuWindowButton.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace {

void ShowButtons(ecs::Entity panel) {
    if (BannerParts parts = BannerParts::Of(panel); parts.button) parts.button->Show(true);
}

// Captures the panel by value, so the handler can still name it long after this call. A panel
// without button 0 simply gets no handler.
void BindClose(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    MonoUIButtonNoSignals* close = parts.button ? parts.button->NoSignals(0) : nullptr;
    if (!close) return;
    close->legat = [panel](ecs::Entity, ecs::Entity) { ComponentRoulette::Close(panel); };
}

// The main-screen button that opens the roulette panel.
void ButtonRoulette(ecs::Entity e) {
    IDForTraining::entButtonRoulette = e;
    MenuWindowButton::Bind(e, {"Model Roulette", "Roulette", ShowButtons, BindClose});
    AI::ModelButtonRouletteAI(e);
}

// The roulette panel: its wheel and arrow. (An advert that failed closes it: the advert's ending
// does.)
void Roulette(ecs::Entity e) {
    ID::entityRoulette = e;
    ComponentRoulette& roulette = GameWorld().add<ComponentRoulette>(e);
    BannerParts parts = BannerParts::Of(e);
    // All or nothing: with fewer than two listed objects neither id is set, while a null entry
    // skips only its own object.
    if (parts.go && parts.go->goList.size() > 1) {
        engine::SceneObject* wheel = parts.go->goList[0];
        engine::SceneObject* arrow = parts.go->goList[1];
        if (wheel) {
            wheel->setActive(true);
            // Both fields get the same id, because one object is turned and simulated as the
            // wheel.
            roulette.rtRoulette = roulette.rbRoulette = wheel->id();
        }
        if (arrow) {
            arrow->setActive(true);
            roulette.MonoViewArrow = arrow->id();
        }
    }
    AI::ModelRouletteAI(e);
}

const Model::Registration buttonRegistration{"ButtonRoulette", ButtonRoulette};
const Model::Registration panelRegistration{"Roulette", Roulette};

} // namespace
