/*
 * Ties the entity's button to a window through MenuWindowButton and supplies two callbacks for
 * that window. One shows the window's buttons, the other gives the first of them its closing
 * action. Closing runs in a fixed order: a short delay, the handler cleared, the window shrunk and
 * released, then WindowStack::Close.
 */
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/WindowStack.h"
#include "platform/ecs/World.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MenuWindowButton.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace {

constexpr double kCloseDelay = 0.15;

// Null when the window has no MonoButton, so callers test the result before they touch the
// handler.
MonoUIButtonNoSignals* CloseOf(ecs::Entity window) {
    MonoButton* buttons = BannerParts::Of(window).button;
    return buttons ? buttons->NoSignals(0) : nullptr;
}

// The menu button that explains the gangsters: "BannerInfoBoss", closed by its first button.
void ButtonMoneyQuestion(ecs::Entity e) {
    IDForTraining::entButtonMoneyQuestion = e;
    MenuWindowButton::Window window;
    window.id = "BannerInfoBoss";
    window.opened = [](ecs::Entity opened) {
        if (MonoButton* buttons = BannerParts::Of(opened).button) buttons->Show(true);
    };
    window.grown = [](ecs::Entity grown) {
        if (MonoUIButtonNoSignals* close = CloseOf(grown))
            close->legat = [grown](ecs::Entity, ecs::Entity) {
                GameWorld().delay(kCloseDelay, [grown] {
                    // Looked up afresh, since the window's parts may have changed during the delay
                    // and a pointer kept from the tap could be stale. Clearing the handler keeps a
                    // tap during the shrink from starting a second close.
                    if (MonoUIButtonNoSignals* c = CloseOf(grown)) c->legat = nullptr;
                    StaticBanners::ShrinkAndRelease(grown, StaticBanners::kGrowSeconds,
                                                    [grown] { WindowStack::Close(grown); });
                });
            };
    };
    MenuWindowButton::Bind(e, std::move(window));
}

const Model::Registration registration{"ButtonMoneyQuestion", ButtonMoneyQuestion};

} // namespace
