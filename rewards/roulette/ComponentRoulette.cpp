/*
 * Turns the wheel, keeps the spin markers in step with the regeneration queue and decides when the
 * panel may go. The functions take the panel's entity and look its component up on the spot.
 * RollTheDice sets the drag and draws the impulse, which the caller hands to Rolling. While a paid
 * spin is under way, Close just sets closeAsked; BrakeIfClosing and CloseIfAsked act on that flag
 * later.
 */
#include "rewards/roulette/ComponentRoulette.h"

#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/Rand.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/MonoTxt.h"

namespace {

// The first two index the panel's goList, where they follow the six sector highlights at 2 to 7;
// the third indexes the small texts.
constexpr size_t kCrystalMarker = 8, kFreeMarker = 9, kFreeCount = 2;

engine::SceneObject* ObjectById(engine::ObjectId id) { return Level::scene && id ? Level::scene->find(id) : nullptr; }

void SetActive(const BannerParts& parts, size_t index, bool active) {
    if (parts.go && index < parts.go->goList.size() && parts.go->goList[index])
        parts.go->goList[index]->setActive(active);
}

} // namespace

engine::SceneObject* ComponentRoulette::Wheel(ecs::Entity panel) {
    ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
    return c ? ObjectById(c->rbRoulette) : nullptr;
}

engine::SceneObject* ComponentRoulette::Arrow(ecs::Entity panel) {
    ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
    return c ? ObjectById(c->MonoViewArrow) : nullptr;
}

namespace {

void CloseNow(ecs::Entity panel) {
    WindowStack::Close(panel);
    StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds);
}

} // namespace

// A second call returns at once, since closeAsked stays set until the panel goes. A spin counts as
// under way from its payment, so a close in the pause before the wheel turns is put off too.
void ComponentRoulette::Close(ecs::Entity panel) {
    ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
    if (!c || c->closeAsked) return;
    if (!DataGame::Use || DataGame::Use->roulette.spinPaid == Roulette::notPaid) return CloseNow(panel);
    c->closeAsked = true;
    BannerParts parts = BannerParts::Of(panel);
    if (engine::SceneObject* close =
            parts.button && !parts.button->buttons.empty() ? parts.button->buttons[0] : nullptr)
        WidgetParts::SetInteractable(close, false);
}

// Goes straight to CloseNow, because Close would return early on the flag that is set here.
bool ComponentRoulette::CloseIfAsked(ecs::Entity panel) {
    ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
    if (!c || !c->closeAsked) return false;
    CloseNow(panel);
    return true;
}

void ComponentRoulette::BrakeIfClosing(ecs::Entity panel) {
    ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
    if (!c || !c->closeAsked) return;
    if (engine::SceneObject* wheel = Wheel(panel); wheel && wheel->rigidBody) wheel->rigidBody->angularDrag = brakeDrag;
}

// Three cases, with a maximum of 3: an empty queue gives the free marker and no countdown, one or
// two entries the free marker with the countdown, three entries the crystal marker with the
// countdown.
void ComponentRoulette::CheckNumRotat(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    if (!parts.object || !DataGame::Use) return;
    Roulette& roulette = DataGame::Use->roulette;
    SetActive(parts, kCrystalMarker, false);
    SetActive(parts, kFreeMarker, false);
    if (parts.txt) {
        // LetsShow(false) comes first, and the spin count's own text is then enabled again so that
        // it stays readable without a countdown.
        parts.txt->LetsShow(false);
        if (kFreeCount < parts.txt->descriptionsSmall.size())
            WidgetParts::SetTextEnabled(parts.txt->descriptionsSmall[kFreeCount], true);
    }
    if (!roulette.listTimeToNewrotation.empty()) {
        if (parts.txt) parts.txt->LetsShow(true);
        if (roulette.listTimeToNewrotation.size() == size_t(DataRoulette::numFreeRotatMaxDefault)) {
            SetActive(parts, kCrystalMarker, true);
            return;
        }
        SetActive(parts, kFreeMarker, true);
        return;
    }
    // With the queue empty no countdown runs, so a count of 0 would never rise again without this
    // refill.
    if (roulette.numFreeRotat() == 0) roulette.numFreeRotat(DataRoulette::numFreeRotatMaxDefault);
    SetActive(parts, kFreeMarker, true);
}

void ComponentRoulette::SetTimer(ecs::Entity panel) {
    if (!DataGame::Use) return;
    auto& queue = DataGame::Use->roulette.listTimeToNewrotation;
    // A full queue is left as it is, so a spin paid with crystals adds no further wait.
    if (queue.size() < size_t(DataRoulette::numFreeRotatMaxDefault)) queue.push_back(DataRoulette::roulette_time);
    CheckNumRotat(panel);
}

float ComponentRoulette::RollTheDice(ecs::Entity panel) {
    ComponentRoulette* c = GameWorld().get<ComponentRoulette>(panel);
    if (!c) return 0;
    // Up to six redraws follow the first draw. If all seven repeat the last class, the repeat is
    // accepted, so the loop is sure to end. Classes 0 and 4 share the range 10 to 20, so two spins
    // in a row may still be alike.
    int drawn = Rand::rnd.NextInt(0, int(impulses.size()));
    for (int draws = 1; drawn == c->rollTheDiceLast && draws < 7; ++draws)
        drawn = Rand::rnd.NextInt(0, int(impulses.size()));
    c->rollTheDiceLast = drawn;
    if (engine::SceneObject* wheel = Wheel(panel); wheel && wheel->rigidBody)
        wheel->rigidBody->angularDrag = Rand::rnd.NextFloat(dragMin, dragMax);
    const auto [low, high] = impulses[size_t(drawn)];
    return Rand::rnd.NextFloat(low, high);
}

void ComponentRoulette::Rolling(ecs::Entity panel, float impulse) {
    if (engine::SceneObject* wheel = Wheel(panel); wheel && wheel->rigidBody)
        wheel->rigidBody->addAngularImpulse(impulse);
}
