/*
 * Gives its entity a tappable button that starts hidden and then follows the game state.
 * Subscriptions made through TemplateState show or hide it by way of Show, which does nothing
 * while the entity has no button widget. A tap hides the button, reports a change to the autosave
 * and moves the game on to GlobalState_OnAllBeh.
 */
#include "characters/templates/TemplateState.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/UtilsComponentUIButton.h"

namespace {

void Show(ecs::Entity e, bool show) {
    if (ComponentUIButtonObj* b = GameWorld().get<ComponentUIButtonObj>(e); b && b->monoUIButton)
        b->monoUIButton->ShowButton(show);
}

// The back button of the level-up and friends modes.
void ButtonLevelCancel(ecs::Entity e) {
    ID::buttonLevelCancelBildUpgrade = e;
    ComponentUIButtonObj& button = GameWorld().add<ComponentUIButtonObj>(e);
    UtilsComponent::SetCacheMonoUIButton(button, e);
    Show(e, false);
    button.legat = [](ecs::Entity self, ecs::Entity) {
        // Hidden by hand because none of the subscriptions below covers GlobalState_OnAllBeh, the
        // state this tap switches to.
        Show(self, false);
        // The levels bought in the mode reach the disk as it ends, not at the next pause.
        if (ID::monoAutoSave) ID::monoAutoSave->Changed();
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh, self, "GlobalState_OnAllBeh");
    };
    TemplateState::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None", [e] { Show(e, false); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnUpgradeBilding, 0, "GlobalState_OnButtonZoneLevelUp",
                               [e] { Show(e, true); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnFriendsBilding, 0, "GlobalState_OnButtonZoneLevelUp", [e] {
        // Read when the state arrives, not when the button is made. Without the flag, or without
        // DataGame, the button keeps the visibility it had.
        if (DataGame::Use && DataGame::Use->onBunnerFriendsInfo) Show(e, true);
    });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OffAllBeh, 0, "отключение себя", [e] { Show(e, false); });
}

const Model::Registration registration{"ButtonLevelCancel", ButtonLevelCancel};

} // namespace
