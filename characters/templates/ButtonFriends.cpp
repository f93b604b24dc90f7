#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "ui/buttons/ButtonCountdownAI.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/UtilsComponentUIButton.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/CountdownText.h"
#include "ui/texts/MonoTxt.h"

namespace {

// The text block's small descriptions: the hint, the caption of the wait, the wait itself.
constexpr std::size_t kCaption = 1;
constexpr std::size_t kCountdown = 2;

ecs::World& W() { return GameWorld(); }

float Timer() { return DataRegion::Use ? DataRegion::Use->timerFBsharing : 0.0f; }

bool Zone1Bought() {
    if (!DataGame::Use) return false;
    auto zone = DataGame::Use->zoneBuildingDict.find(1);
    return zone != DataGame::Use->zoneBuildingDict.end() && zone->second.onBildingZone;
}

void Show(ecs::Entity e, bool show) {
    if (ComponentUIButtonObj* b = W().get<ComponentUIButtonObj>(e); b && b->monoUIButton)
        b->monoUIButton->ShowButton(show);
}

MonoTxt* TextBlock(ecs::Entity e) {
    ComponentUIButtonObj* b = W().get<ComponentUIButtonObj>(e);
    return b && b->monoUIButton ? b->monoUIButton->object().script<MonoTxt>() : nullptr;
}

engine::SceneObject* Small(ecs::Entity e, std::size_t i) {
    MonoTxt* txt = TextBlock(e);
    return txt && i < txt->descriptionsSmall.size() ? txt->descriptionsSmall[i] : nullptr;
}

// Every zone loses its friend when the share's bonus runs out; the region record keeps the timer.
void ResetFriends() {
    if (!DataGame::Use) return;
    bool reset = false;
    for (auto& [zone, param] : DataGame::Use->zoneBuildingDict) {
        reset = reset || param.OnNumFriends() != 0;
        param.OnNumFriends(0);
    }
    if (reset && ID::monoAutoSave) ID::monoAutoSave->Changed();
}

ecs::Routine CountDown() {
    while (DataRegion::Use && DataRegion::Use->timerFBsharing > 0) {
        DataRegion::Use->timerFBsharing -= W().time().delta;
        co_await ecs::NextFrame{};
    }
    ResetFriends();
}

// The tap: friends mode (212), its text block shown with the wait until the next share.
void OpenFriendsMode(ecs::Entity self) {
    if (MonoTxt* txt = TextBlock(self)) txt->LetsShow(true);
    WidgetParts::SetTextEnabled(Small(self, kCaption), Timer() > 0);
    UtilityChief::ChangeStateGame(Tag::GlobalState_OnFriendsBilding, self, "GlobalState_OnFriendsBilding");
}

// One watcher for the button's life (not one a tap): the wait, while the text block shows it.
void WatchTimer(ecs::Entity self) {
    EntityWatchers::Keep(self, W().watch(Timer, [self](float timer) {
        if (engine::SceneObject* text = Small(self, kCountdown); text && text->text)
            text->text->text = CountdownText(timer);
    }));
}

// The friends button: opens friends mode, in which a tap on a building shares the game; while
// the share's bonus lasts it counts the region's share timer down.
void ButtonFriends(ecs::Entity e) {
    IDForTraining::entButtonFriends = e;
    ComponentUIButtonObj& button = W().add<ComponentUIButtonObj>(e);
    UtilsComponent::SetCacheMonoUIButton(button, e);
    button.legat = [](ecs::Entity self, ecs::Entity) { OpenFriendsMode(self); };
    WatchTimer(e);
    // Back in play it comes back with the other menu buttons: shown later, it seemed to blink away.
    UtilityChief::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None", [e] {
        if (MonoTxt* txt = TextBlock(e)) txt->LetsShow(false);
        Show(e, Zone1Bought());
    });
    UtilityChief::AnyStateExceptForThis(e, Tag::GlobalState_None, 0, "отключение себя", [e] { Show(e, false); });
    ButtonCountdownAI::Attach(
        e, [] { return Timer() > 0; }, CountDown,
        [] {
            if (Timer() <= 0) ResetFriends();
        });
}

const Model::Registration registration{"ButtonFriends", ButtonFriends};

} // namespace
