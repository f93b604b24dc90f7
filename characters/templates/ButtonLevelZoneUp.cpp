/*
 * Sets up a button whose tap plays a sound and switches the game to GlobalState_OnUpgradeBilding.
 * The tap does not hide the button itself: a routine tied to the entity polls the game state and
 * does so once normal play has ended. The same routine brings the button back later, so visibility
 * is decided in one place.
 */
#include "core/Chief.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/UtilsComponentUIButton.h"
#include "ui/sound/MonoSound.h"

namespace {

bool InNormalPlay() { return UtilityChief::CheckStateGame(Chief::Use, Tag::GlobalState_None); }

// No DataGame, or no entry for zone 1, counts as not bought.
bool Zone1Bought() {
    if (!DataGame::Use) return false;
    auto zone = DataGame::Use->zoneBuildingDict.find(1);
    return zone != DataGame::Use->zoneBuildingDict.end() && zone->second.onBildingZone;
}

void Show(ecs::Entity e, bool show) {
    if (ComponentUIButtonObj* b = GameWorld().get<ComponentUIButtonObj>(e); b && b->monoUIButton)
        b->monoUIButton->ShowButton(show);
}

// Hidden outside normal play; in it, about once a second, shown once the first zone is bought.
ecs::Routine Visibility(ecs::Entity e) {
    for (;;) {
        while (!InNormalPlay()) {
            Show(e, false);
            co_await ecs::NextFrame{};
        }
        // The deadline is fixed once a round: set at 12.0, it lets the loop go on at the first
        // frame at 13.0 or later. A return to play or the purchase of zone 1 can therefore show up
        // about a second late, while hiding takes effect on the next frame.
        const double fires = GameWorld().time().time + 1.0;
        while (GameWorld().time().time < fires) {
            co_await ecs::NextFrame{};
            if (!InNormalPlay()) Show(e, false);
        }
        // Tested again because play may have ended during the wait; showing without the test would
        // undo the hiding just done above.
        if (InNormalPlay()) Show(e, Zone1Bought());
    }
}

// The bottom button that opens the level-up mode.
void ButtonLevelZoneUp(ecs::Entity e) {
    IDForTraining::entButtonLevelZoneUp = e;
    ComponentUIButtonObj& button = GameWorld().add<ComponentUIButtonObj>(e);
    UtilsComponent::SetCacheMonoUIButton(button, e);
    button.legat = [](ecs::Entity self, ecs::Entity) {
        if (engine::SceneObject* o = EntityObjects::Object(self))
            if (MonoSound* sound = o->script<MonoSound>()) sound->Play();
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnUpgradeBilding, self, "GlobalState_OnButtonZoneLevelUp");
    };
    GameWorld().run(Visibility(e), e);
}

const Model::Registration registration{"ButtonLevelZoneUp", ButtonLevelZoneUp};

} // namespace
