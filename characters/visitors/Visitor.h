#pragma once

#include "core/Behaviour.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"
#include "ui/buttons/Legat.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct Collider;
}
class MonoGo;
class MonoPng;

// What the visiting characters (auditor, boss, chemist, watchman, helicopters) share: their scene
// parts, the game-state key, the one-shot confirmation flag, the offer banners' answers and the
// rewarded advert. Every call on an entity that is gone, or a part that is missing, does nothing.
namespace Visitor {

// A record of a behaviour list; an empty `kill` gets the scheduler's default (not interruptible).
Behaviour Record(TypeEnumAI name, TriggerFactory trigger, BehaviourFactory behaviour, KillBehaviour kill = {});
// The stop handler of an interruptible behaviour: stops the running routine and agrees.
bool StopAndAgree(ecs::Entity e, TypeEnumAI name);

bool Alive(ecs::Entity e);
// The game-state key now, and setting it (SetStateUnless leaves an equal key alone, so its
// watchers do not run again).
int State();
void SetState(int state);
void SetStateUnless(int state);
// Play on again (203) after a window closed, but only while the key is still 211: a window or a
// mode that began meanwhile keeps its state.
void BackToPlay();

// The character's tap collider ("coll"): the first circle collider on its object or below.
engine::Collider* Coll(ecs::Entity e);
void SetColl(ecs::Entity e, bool enabled);
// Its picture group ("monoPng") and object list ("monoGo"): the first on its object or below.
MonoPng* Picture(ecs::Entity e);
void ShowPicture(ecs::Entity e, bool show);
MonoGo* Objects(ecs::Entity e);
// Child object `index` of the object list switched (MonoGoAccessories::SetActiveGO).
void ShowObject(ecs::Entity e, std::size_t index, bool show);

// The confirmation flag of the entity's ComponentAI ("continue"), set by banner buttons.
void SetContinue(ecs::Entity e);
// Waits frame by frame until the flag is set, and clears it; ends too when the entity is gone.
ecs::Routine WaitContinue(ecs::Entity e);

// Standing in the city and tappable: the picture shown, then every frame the collider flips off
// when on, and on when off while the key is 203 (so in 203 it is on every other frame). Runs
// until stopped.
ecs::Routine Tappable(ecs::Entity e);

// Asks the offline entity for a rewarded advert; `reward` runs only when it was watched to the
// end. Without an offline entity there is no advert and play resumes (state 211).
void ShowRewardedAd(std::function<void()> reward);

// Marks the game changed for the saver (OnOffLineAutoSave_Mono.Changed), as every lasting change does.
void Save();

// Puts an offer banner on the window stack: play stops under it until it is answered.
void OpenBanner(ecs::Entity banner, std::string id);
// A banner button's answer: at the press both OK and cancel of the banner go dead (one answer a
// showing), after 0.2 s `first` runs and the banner shrinks in 0.13 s, then `then` runs, the
// banner leaves the window stack and is released. Either action may be empty.
Legat Answer(ecs::Entity banner, std::function<void()> first, std::function<void()> then);
// The answer that turns the offer down: the banner leaves the stack after 0.2 s, as it starts to
// shrink, and play comes back; then `then` runs.
Legat Decline(ecs::Entity banner, std::function<void()> then);
// The OK and cancel views of the banner's label widget (MonoUI_bannerPurchaseSmall).
void BindOkCancel(ecs::Entity banner, Legat ok, Legat cancel);
// Button `index` of the banner's button list (MonoButton).
void BindButton(ecs::Entity banner, std::size_t index, Legat legat);

} // namespace Visitor
