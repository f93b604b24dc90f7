/*
 * Gathers the widget scripts on a banner's root object into one struct, so that openers can reach
 * them by group and switch on single entries. Of resolves the entity to its scene object and asks
 * that object for each script; ShowImageAt and ShowTextAt then act on lists such as those the
 * scripts hold. Nothing is kept between calls, so each Of looks everything up again.
 */
#include "ui/banners/BannerParts.h"

#include "core/EntityObjects.h"
#include "platform/engine/SceneObject.h"
#include "ui/banners/MonoBannerPopUpLike.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoParticles.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoRigidbody2D.h"
#include "ui/banners/MonoScrollView.h"
#include "ui/banners/MonoTxtBannerInputGame.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoButtons.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/MonoText.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/MonoTxtParamsInsert.h"
#include "ui/texts/MonoTxtTrue.h"

BannerParts BannerParts::Of(ecs::Entity banner) {
    BannerParts p;
    engine::SceneObject* o = EntityObjects::Object(banner);
    // The default struct goes back with null pointers, so a caller must test a group before using
    // it.
    if (!o) return p;
    p.object = o;
    p.labels = o->script<MonoUI_bannerPurchaseSmall>();
    p.png = o->script<MonoPng>();
    p.go = o->script<MonoGo>();
    p.txt = o->script<MonoTxt>();
    p.text = o->script<MonoText>();
    p.txtTrue = o->script<MonoTxtTrue>();
    p.button = o->script<MonoButton>();
    p.buttons = o->script<MonoButtons>();
    p.params = o->script<MonoTxtParamsInsert>();
    p.inputGame = o->script<MonoTxtBannerInputGame>();
    p.particles = o->script<MonoParticles>();
    p.rigidbodies = o->script<MonoRigidbody2D>();
    p.scrollView = o->script<MonoScrollView>();
    p.popUpLike = o->script<MonoBannerPopUpLike>();
    return p;
}

// The index is checked before the entry is read: a list of 3 accepts 0 to 2. A null entry is
// skipped.
void BannerParts::ShowImageAt(const std::vector<engine::SceneObject*>& list, std::size_t i) {
    if (i < list.size() && list[i]) WidgetParts::SetImageEnabled(*list[i], true);
}

void BannerParts::ShowTextAt(const std::vector<engine::SceneObject*>& list, std::size_t i) {
    if (i < list.size()) WidgetParts::SetTextEnabled(list[i], true);
}
