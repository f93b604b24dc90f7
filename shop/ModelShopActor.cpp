/*
 * Gives the shop code access to the panel's shelf and scrolling list. configure reads both object
 * lists and reports an empty one, and the height calls are forwarded to the scroll view on the
 * first content object.
 */
#include "shop/ModelShopActor.h"

#include "core/ID.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/banners/MonoScrollView.h"

namespace {
const bool registered = engine::registerScript<ModelShopActor>("ModelShopActor");

// Null covers an empty list, an empty first slot and an object without the script, so the height
// calls need a single test.
MonoScrollView* List(const std::vector<engine::SceneObject*>& content) {
    return content.empty() || !content[0] ? nullptr : content[0]->script<MonoScrollView>();
}
} // namespace

void ModelShopActor::configure(const engine::Fields& fields) {
    fields.objects("storeShelf", storeShelf);
    fields.objects("storeContent", storeContent);
    if (storeShelf.empty()) fields.fail("storeShelf", "at least the parent of the item views");
    if (storeContent.empty()) fields.fail("storeContent", "at least the scrolling list");
}

void ModelShopActor::onDestroy() {
    // Another panel may have registered by now; its pointer is left in place.
    if (ID::ActorModelShop == this) ID::ActorModelShop = nullptr;
}

void ModelShopActor::SetContentHeight(float height) {
    if (MonoScrollView* list = List(storeContent)) list->SetContentHeight(height);
}

float ModelShopActor::ContentHeight() const {
    const MonoScrollView* list = List(storeContent);
    // Without a scroll view the height reads as 0, and SetContentHeight does nothing.
    return list ? list->ContentHeight() : 0;
}
