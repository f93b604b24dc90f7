/*
 * Helpers for entities run by behaviours: they build behaviour records, read and change the game
 * state, switch parts of the entity's scene object and handle the answers to banners. Parts are
 * found by a search of the hierarchy, and the setters do nothing when a part is absent. For a
 * banner, BindOkCancel or BindButton installs a handler made by Answer or Decline, and a tap on it
 * leads through a delay and a shrink to WindowStack::Close.
 */
#include "characters/visitors/Visitor.h"

#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Tag.h"
#include "core/TimerSafe.h"
#include "core/TypeEnumAI.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/offline/OnOffLine_Actor.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "services/offline/RewardedAd.h"

#include <string>

namespace Visitor {
namespace {

// Depth first: the object itself, then its children in index order, so the first match in
// hierarchy order wins. The test may return anything that converts to bool, which lets FirstScript
// pass a lambda that returns a pointer.
template <class Has>
engine::SceneObject* First(engine::SceneObject* object, Has has) {
    if (!object) return nullptr;
    if (has(*object)) return object;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (engine::SceneObject* found = First(object->child(i), has)) return found;
    return nullptr;
}

template <class S>
S* FirstScript(ecs::Entity e) {
    engine::SceneObject* o =
        First(EntityObjects::Object(e), [](const engine::SceneObject& s) { return s.script<S>(); });
    return o ? o->script<S>() : nullptr;
}

// Clears the OK, Cancel and numbered buttons together, so that after one answer a tap on another
// finds no handler.
void Unbind(ecs::Entity banner) {
    BannerParts parts = BannerParts::Of(banner);
    if (parts.labels) {
        if (MonoUIButtonNoSignals* b = parts.labels->Ok()) b->legat = nullptr;
        if (MonoUIButtonNoSignals* b = parts.labels->Cancel()) b->legat = nullptr;
    }
    if (parts.button)
        for (size_t i = 0; i < parts.button->buttons.size(); ++i)
            if (MonoUIButtonNoSignals* b = parts.button->NoSignals(i)) b->legat = nullptr;
}

} // namespace

Behaviour Record(TypeEnumAI name, TriggerFactory trigger, BehaviourFactory behaviour, KillBehaviour kill) {
    Behaviour b;
    b.name = name;
    b.trigger = std::move(trigger);
    b.behaviour = std::move(behaviour);
    b.killBehaviour = std::move(kill);
    return b;
}

// Agrees whichever behaviour is asking: the second argument is ignored.
bool StopAndAgree(ecs::Entity e, TypeEnumAI) {
    UtilsProcessor::StopThisBeh(e);
    return true;
}

bool Alive(ecs::Entity e) { return GameWorld().exists(e); }

int State() { return UtilityChief::StateGame(); }

void SetState(int state) { UtilityChief::ChangeStateGame(state); }

void SetStateUnless(int state) {
    if (State() != state) SetState(state);
}

// Leaves GlobalState_OnAllBeh only. If the game has meanwhile moved to another state, that state
// is kept.
void BackToPlay() {
    if (State() == Tag::GlobalState_OnAllBeh) SetState(Tag::GlobalState_None);
}

// An object whose collider has another shape is passed over, but its children are still searched.
// The pointer leads into the scene object, so callers fetch it again for each use instead of
// keeping it.
engine::Collider* Coll(ecs::Entity e) {
    engine::SceneObject* o = First(EntityObjects::Object(e), [](const engine::SceneObject& s) {
        return s.collider && s.collider->shape == engine::Collider::Shape::Circle;
    });
    return o ? &*o->collider : nullptr;
}

void SetColl(ecs::Entity e, bool enabled) {
    if (engine::Collider* c = Coll(e)) c->enabled = enabled;
}

MonoPng* Picture(ecs::Entity e) { return FirstScript<MonoPng>(e); }

void ShowPicture(ecs::Entity e, bool show) {
    if (MonoPng* png = Picture(e)) png->LetsShow(show);
}

MonoGo* Objects(ecs::Entity e) { return FirstScript<MonoGo>(e); }

void ShowObject(ecs::Entity e, std::size_t index, bool show) {
    MonoGo* go = Objects(e);
    if (go && index < go->goList.size()) MonoGoAccessories::SetActiveGO(go->goList[index], show);
}

// Sets the flag on the same component that WaitContinue polls; an entity without a ComponentAI is
// left alone.
void SetContinue(ecs::Entity e) {
    if (ComponentAI* c = GameWorld().get<ComponentAI>(e)) c->continue_ = true;
}

ecs::Routine WaitContinue(ecs::Entity e) {
    for (;;) {
        ComponentAI* c = GameWorld().get<ComponentAI>(e);
        // A missing component ends the wait as well, so a routine waiting here does not hang once
        // the component is gone. It is fetched again each frame because a pointer held across the
        // suspension could go stale.
        if (!c || c->Continue()) co_return;
        co_await ecs::NextFrame{};
    }
}

ecs::Routine Tappable(ecs::Entity e) {
    ShowPicture(e, true);
    for (;;) {
        // In GlobalState_None the collider flips every frame: on, off, on. In other states the
        // result is false whatever it was before, so it stays off until play returns. The loop has
        // no end of its own; when the routine is stopped, the collider keeps its last value.
        if (engine::Collider* c = Coll(e)) c->enabled = !c->enabled && State() == Tag::GlobalState_None;
        co_await ecs::NextFrame{};
    }
}

void ShowRewardedAd(std::function<void()> reward) {
    // The reward has been handed over by the time the result is known, so a false result changes
    // only the state and grants nothing here.
    if (!RewardedAd::Show(std::move(reward))) SetStateUnless(Tag::GlobalState_OnAllBeh);
}

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}

void OpenBanner(ecs::Entity banner, std::string id) { WindowStack::Open(banner, std::move(id)); }

// The work comes in stages: the first callback runs after the button delay, the second once the
// banner has shrunk, and the window is closed last. Either callback may be empty.
Legat Answer(ecs::Entity banner, std::function<void()> first, std::function<void()> then) {
    return [banner, first = std::move(first), then = std::move(then)](ecs::Entity, ecs::Entity) {
        Unbind(banner);
        TimerSafe::Add(float(StaticBanners::kButtonDelay), [banner, first, then] {
            if (first) first();
            // After `then`: an advert it asks for holds play from the banner on.
            StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [banner, then] {
                if (then) then();
                WindowStack::Close(banner);
            });
        });
    };
}

// Ends the mode and calls Close in the first stage, before the shrink, where a plain Answer calls
// Close only after its second callback. The callback given here therefore runs with the mode
// already ended.
Legat Decline(ecs::Entity banner, std::function<void()> then) {
    return Answer(
        banner,
        [banner] {
            WindowStack::EndMode();
            WindowStack::Close(banner);
        },
        std::move(then));
}

// Replaces whatever handlers the two buttons had. On a banner without labels both new handlers are
// simply dropped.
void BindOkCancel(ecs::Entity banner, Legat ok, Legat cancel) {
    MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
    if (!labels) return;
    if (MonoUIButtonNoSignals* b = labels->Ok()) b->legat = std::move(ok);
    if (MonoUIButtonNoSignals* b = labels->Cancel()) b->legat = std::move(cancel);
}

// Uses the same numbering that Unbind walks, so a handler bound here is cleared along with OK and
// Cancel.
void BindButton(ecs::Entity banner, std::size_t index, Legat legat) {
    MonoButton* buttons = BannerParts::Of(banner).button;
    if (MonoUIButtonNoSignals* b = buttons ? buttons->NoSignals(index) : nullptr) b->legat = std::move(legat);
}

} // namespace Visitor
