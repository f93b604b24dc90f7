/*
 * Runs a banner's life from spawning to release. CreateBanner makes it at scale 0, Grow brings it
 * to full size, and ShrinkAndRelease takes it back to 0 before giving up the entity. The small
 * banner adds label fades and button handlers on top of these steps. The delayed callbacks carry
 * the entity and look its widgets up again, because the object may be gone by the time they run.
 */
#include "ui/banners/StaticBanners.h"

#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/effects/Ut_Buffers.h"
#include "core/utils/U.h"
#include "platform/ecs/World.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace StaticBanners {
namespace {

MonoUI_bannerPurchaseSmall* LabelsOf(ecs::Entity banner) {
    engine::SceneObject* o = EntityObjects::Object(banner);
    return o ? o->script<MonoUI_bannerPurchaseSmall>() : nullptr;
}

// Passing null for both clears the handlers; an absent button is skipped.
void SetLegats(MonoUI_bannerPurchaseSmall& labels, Legat ok, Legat cancel) {
    if (MonoUIButtonNoSignals* b = labels.Ok()) b->legat = std::move(ok);
    if (MonoUIButtonNoSignals* b = labels.Cancel()) b->legat = std::move(cancel);
}

} // namespace

engine::Vec2 BannerPosition() {
    const Vec3 at = U::PosViewConvertingToPosWorld(engine::Vec2{0.5f, 0.5f});
    return {at.x, at.y};
}

ecs::Entity CreateBanner(const std::string& id, bool pooled, const std::string& templateName) {
    ecs::Entity e = EntityObjects::Spawn(id, BannerPosition(), pooled, templateName);
    // Grow animates from this scale, so a new banner stays invisible until it is called.
    if (engine::SceneObject* o = EntityObjects::Object(e)) o->localScale = {0, 0};
    return e;
}

void Grow(ecs::Entity banner, float seconds, std::function<void()> whenGrown) {
    Ut::AddBufferResizeObjectUp(EntityObjects::Object(banner), {1, 1}, seconds, std::move(whenGrown));
}

// With no object nothing happens, and whenShrunk is not called.
void ShrinkAndRelease(ecs::Entity banner, float seconds, std::function<void()> whenShrunk) {
    engine::SceneObject* o = EntityObjects::Object(banner);
    if (!o) return;
    Ut::AddBufferResizeObjectDown(o, {0, 0}, seconds, [banner, whenShrunk = std::move(whenShrunk)] {
        // Runs before the release, while the entity's object can still be looked up.
        if (whenShrunk) whenShrunk();
        GameWorld().release(banner);
    });
}

// Returns null when the banner has no label widget, though e is set even then. The labels come
// back switched off, so the caller has to switch on the one it wants; the fade below changes only
// their alpha.
MonoUI_bannerPurchaseSmall* CreateBannerSmall(ecs::Entity& e, Legat okLegat, Legat cancelLegat) {
    e = CreateBanner("Model BannerPurchaseSmall", true);
    MonoUI_bannerPurchaseSmall* labels = LabelsOf(e);
    if (!labels) return nullptr;
    labels->ShowImg(false);
    // A pooled banner keeps the handlers of its last showing until it has grown again.
    SetLegats(*labels, nullptr, nullptr);
    for (engine::SceneObject* s : labels->spriteLebelsArr) {
        if (!s) continue;
        s->setAlpha(0);
        Ut::AddBufferColorAlpha(s, 1, kSmallFadeIn);
    }
    const ecs::Entity banner = e;
    Grow(banner, kSmallGrowSeconds, [banner, ok = std::move(okLegat), cancel = std::move(cancelLegat)] {
        MonoUI_bannerPurchaseSmall* l = LabelsOf(banner);
        // Closed before it had grown: its shrinking has begun, so its buttons stay unbound.
        if (l && l->object().localScale == engine::Vec2{1, 1}) SetLegats(*l, ok, cancel);
    });
    return labels;
}

void ReleaseBannerSmall(ecs::Entity e) {
    MonoUI_bannerPurchaseSmall* labels = LabelsOf(e);
    if (!labels) return;
    // Cleared before the shrinking starts, so a press on a closing banner no longer reaches the
    // caller's handlers.
    SetLegats(*labels, nullptr, nullptr);
    for (engine::SceneObject* s : labels->spriteLebelsArr)
        if (s) Ut::AddBufferColorAlpha(s, 0, kSmallFadeOut);
    // The labels are switched off only once the banner has shrunk, otherwise their fade-out would
    // not be seen.
    ShrinkAndRelease(e, kSmallGrowSeconds, [e] {
        if (MonoUI_bannerPurchaseSmall* l = LabelsOf(e)) l->ShowImg(false);
    });
}

} // namespace StaticBanners
