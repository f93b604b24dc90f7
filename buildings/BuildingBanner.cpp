/*
 * Opens, edits and closes pop-up windows, each an entity whose scene object BuildingMotion scales.
 * Callers keep only the entity handle, and each function looks the object up again, so a call on a
 * banner that is gone does nothing. Shrink leaves the banner existing at scale 0; it goes away
 * only through Release, which `then` is a suitable place to call.
 */
#include "buildings/BuildingBanner.h"

#include "buildings/BuildingMotion.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/input/ScreenView.h"
#include "platform/engine/SceneObject.h"

namespace BuildingBanner {

ecs::Entity Open(const std::string& id, std::function<void(ecs::Entity)> onGrown) {
    engine::Vec2 centre = ScreenView::Current().viewToWorld({0.5f, 0.5f});
    ecs::Entity banner = EntityObjects::Spawn(id, centre, false);
    engine::SceneObject* o = EntityObjects::Object(banner);
    if (!o) return ecs::kNoEntity;
    o->localScale = {0, 0};
    // The callback captures the handle, not the object pointer, because the banner may be released
    // before the growth ends.
    BuildingMotion::Scale(o->id(), {0, 0}, {1, 1}, kGrowSeconds, [banner, onGrown = std::move(onGrown)] {
        if (GameWorld().exists(banner) && onGrown) onGrown(banner);
    });
    return banner;
}

engine::SceneObject* Part(ecs::Entity banner, std::string_view path) {
    engine::SceneObject* o = EntityObjects::Object(banner);
    return o ? o->find(path) : nullptr;
}

void Bind(ecs::Entity banner, std::string_view path, std::function<void()> onClick) {
    engine::SceneObject* b = Part(banner, path);
    if (b && b->button) b->button->onClick = std::move(onClick);
}

void ShowOnly(ecs::Entity banner, std::string_view path, int index) {
    engine::SceneObject* group = Part(banner, path);
    if (!group) return;
    // An index that matches no child, such as -1, hides them all.
    for (size_t i = 0; i < group->childCount(); ++i) group->child(i)->setActive(int(i) == index);
}

void Shrink(ecs::Entity banner, std::function<void()> then) {
    engine::SceneObject* o = EntityObjects::Object(banner);
    if (!o) return;
    // Starts from the current scale rather than from 1, so there is no jump if the banner is not
    // at full size.
    BuildingMotion::Scale(o->id(), o->localScale, {0, 0}, kGrowSeconds, [banner, then = std::move(then)] {
        if (GameWorld().exists(banner) && then) then();
    });
}

void Release(ecs::Entity banner) {
    if (GameWorld().exists(banner)) GameWorld().release(banner);
}

} // namespace BuildingBanner
