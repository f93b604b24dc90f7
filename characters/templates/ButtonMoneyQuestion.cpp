#include "characters/templates/MenuButton.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "platform/ecs/World.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace {

constexpr double kCloseDelay = 0.15;

MonoUIButtonNoSignals* CloseOf(ecs::Entity window) {
    MonoButton* buttons = BannerParts::Of(window).button;
    return buttons ? buttons->NoSignals(0) : nullptr;
}

// The menu button that explains the gangsters: "BannerInfoBoss", closed by its first button.
void ButtonMoneyQuestion(ecs::Entity e) {
    IDForTraining::entButtonMoneyQuestion = e;
    GameWorld().addTag(e, Tags_TypeGroup::Type_button);
    ComponentUIButtonObj& button = MenuButton::Setup(e);
    button.legat = [](ecs::Entity, ecs::Entity) {
        const ecs::Entity window = MenuButton::OpenWindow("BannerInfoBoss", {}, [](ecs::Entity grown) {
            MonoUIButtonNoSignals* close = CloseOf(grown);
            if (!close) return;
            close->legat = [grown](ecs::Entity, ecs::Entity) {
                GameWorld().delay(kCloseDelay, [grown] {
                    if (MonoUIButtonNoSignals* c = CloseOf(grown)) c->legat = nullptr;
                    StaticBanners::ShrinkAndRelease(grown, StaticBanners::kGrowSeconds,
                                                    [] { UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh); });
                });
            };
        });
        if (MonoButton* buttons = BannerParts::Of(window).button) buttons->Show(true);
    };
}

const Model::Registration registration{"ButtonMoneyQuestion", ButtonMoneyQuestion};

} // namespace
