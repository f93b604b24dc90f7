#include "ui/buttons/MenuWindowButton.h"

#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/UtilsComponentUIButton.h"

#include <memory>

namespace MenuWindowButton {
namespace {

// False while there is no DataGame or zone 1 has no entry.
bool Zone1Bought() {
    if (!DataGame::Use) return false;
    auto zone = DataGame::Use->zoneBuildingDict.find(1);
    return zone != DataGame::Use->zoneBuildingDict.end() && zone->second.onBildingZone;
}

void Show(ecs::Entity button, bool show) {
    if (ComponentUIButtonObj* b = GameWorld().get<ComponentUIButtonObj>(button); b && b->monoUIButton)
        b->monoUIButton->ShowButton(show);
}

} // namespace

void Bind(ecs::Entity button, Window window) {
    ecs::World& world = GameWorld();
    world.addTag(button, Tags_TypeGroup::Type_button);
    ComponentUIButtonObj& obj = world.add<ComponentUIButtonObj>(button);
    UtilsComponent::SetCacheMonoUIButton(obj, button);
    auto shared = std::make_shared<Window>(std::move(window));
    obj.legat = [shared](ecs::Entity, ecs::Entity) {
        // A second tap of a quick double tap finds its window open already; a tap whose reaction comes
        // after another window opened (the welcome-back banner at a return) opens nothing over it.
        if (WindowStack::IsOpen(shared->id) || WindowStack::StopsPlay()) return;
        const ecs::Entity opened = StaticBanners::CreateBanner(shared->id, false, shared->templateName);
        if (!WindowStack::Open(opened, shared->id)) return; // nothing opened: play goes on
        if (shared->opened) shared->opened(opened);
        StaticBanners::Grow(opened, StaticBanners::kGrowSeconds, [shared, opened] {
            if (GameWorld().exists(opened) && shared->grown) shared->grown(opened);
        });
    };
    UtilityChief::ThisStateOn(button, Tag::GlobalState_None, 0, "GlobalState_None",
                              [button, shared] { Show(button, shared->shown ? shared->shown() : Zone1Bought()); });
    UtilityChief::AnyStateExceptForThis(button, Tag::GlobalState_None, 0, "отключение себя",
                                        [button] { Show(button, false); });
    // A button of its own condition appears the moment it holds in play (the gear as the tutorial
    // ends), not only at the next return to play.
    if (shared->shown)
        EntityWatchers::Keep(button, world.watch([shared] { return shared->shown(); },
                                                 [button](bool shown) {
                                                     if (UtilityChief::StateGame() == Tag::GlobalState_None)
                                                         Show(button, shown);
                                                 }));
}

} // namespace MenuWindowButton
