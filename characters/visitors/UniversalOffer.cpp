/*
 * Takes a banner, fills it with the content chosen by the index, then starts its growth. Each kind
 * of part is optional, and a missing one is skipped. The caller gets the handle at once, while the
 * callback comes later, when the growth ends.
 */
#include "characters/visitors/UniversalOffer.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/texts/MonoTxt.h"

namespace UniversalOffer {

ecs::Entity Open(std::size_t index, std::function<void(ecs::Entity banner)> whenGrown, const std::string& preview) {
    const ecs::Entity banner = StaticBanners::CreateBanner(kBanner, true);
    BannerParts parts = BannerParts::Of(banner);
    // The callback is dropped without being called on this path, so the caller has to check for
    // the none handle.
    if (!parts.object) return ecs::kNoEntity;
    // A pooled banner comes back with the labels, and the audit result's coins, of its last showing.
    if (parts.labels) {
        parts.labels->ShowImg(false);
        BannerParts::ShowImageAt(parts.labels->spriteLebelsArr, index);
    }
    if (parts.go && !parts.go->goList.empty()) MonoGoAccessories::SetActiveGO(parts.go->goList[0], false);
    if (parts.png) BannerParts::ShowImageAt(parts.png->images, 0);
    if (parts.txt) {
        BannerParts::ShowTextAt(parts.txt->headers, index);
        BannerParts::ShowTextAt(parts.txt->descriptionsSmall, index);
        BannerParts::ShowTextAt(parts.txt->okeys, index);
    }
    // Written for an empty preview too: that blanks and disables the line, which could otherwise
    // still show an earlier offer's text.
    if (engine::SceneObject* line = parts.object->find("Preview"); line && line->text) {
        line->text->text = preview;
        line->text->enabled = !preview.empty();
    }
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [banner, whenGrown = std::move(whenGrown)] {
        // The banner can be released while it grows, and an empty callback is allowed, so both are
        // checked.
        if (GameWorld().exists(banner) && whenGrown) whenGrown(banner);
    });
    return banner;
}

} // namespace UniversalOffer
