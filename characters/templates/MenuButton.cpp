/*
 * Gives menu buttons a common visibility rule and a common way to open a window. Setup subscribes
 * through TemplateState, so the rule ends with the button. OpenWindow changes the game state
 * before it creates the window, and leaving GlobalState_None is what hides the buttons that Setup
 * has bound.
 */
#include "characters/templates/MenuButton.h"

#include "characters/templates/TemplateState.h"
#include "core/GameWorld.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/UtilsComponentUIButton.h"

namespace MenuButton {
namespace {

bool Zone1Bought() {
    if (!DataGame::Use) return false;
    auto zone = DataGame::Use->zoneBuildingDict.find(1);
    return zone != DataGame::Use->zoneBuildingDict.end() && zone->second.onBildingZone;
}

} // namespace

void Show(ecs::Entity button, bool show) {
    if (ComponentUIButtonObj* b = GameWorld().get<ComponentUIButtonObj>(button); b && b->monoUIButton)
        b->monoUIButton->ShowButton(show);
}

ComponentUIButtonObj& Setup(ecs::Entity button) {
    ComponentUIButtonObj& component = GameWorld().add<ComponentUIButtonObj>(button);
    UtilsComponent::SetCacheMonoUIButton(component, button);
    // Zone 1 is looked up when the callback runs, not at setup, so a purchase takes effect the
    // next time it runs.
    TemplateState::ThisStateOn(button, Tag::GlobalState_None, 0, "GlobalState_None",
                               [button] { Show(button, Zone1Bought()); });
    TemplateState::AnyStateExceptForThis(button, Tag::GlobalState_None, 0, "отключение себя",
                                         [button] { Show(button, false); });
    return component;
}

ecs::Entity OpenWindow(const std::string& id, const std::string& templateName, std::function<void(ecs::Entity)> whenGrown) {
    UtilityChief::ChangeStateGame(Tag::GlobalState_OffAllBeh);
    const ecs::Entity window = StaticBanners::CreateBanner(id, false, templateName);
    // `whenGrown` is moved into the closure because it must outlive this call. The window may be
    // released while it grows, hence the existence check; an empty `whenGrown` is skipped.
    StaticBanners::Grow(window, StaticBanners::kGrowSeconds, [window, whenGrown = std::move(whenGrown)] {
        if (GameWorld().exists(window) && whenGrown) whenGrown(window);
    });
    return window;
}

} // namespace MenuButton
