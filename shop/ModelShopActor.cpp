#include "shop/ModelShopActor.h"

#include "core/ID.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/banners/MonoScrollView.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<ModelShopActor>("ModelShopActor");

MonoScrollView* List(const std::vector<engine::SceneObject*>& content) {
    return content.empty() || !content[0] ? nullptr : content[0]->script<MonoScrollView>();
}
} // namespace

void ModelShopActor::configure(const engine::Fields& fields) {
    shelfPaths_ = WidgetParts::PathListField(fields, "storeShelf");
    contentPaths_ = WidgetParts::PathListField(fields, "storeContent");
    if (shelfPaths_.empty()) fields.fail("storeShelf", "at least the parent of the item views");
    if (contentPaths_.empty()) fields.fail("storeContent", "at least the scrolling list");
}

void ModelShopActor::awake() {
    storeShelf = WidgetParts::ResolveAll(object(), shelfPaths_);
    storeContent = WidgetParts::ResolveAll(object(), contentPaths_);
}

void ModelShopActor::onDestroy() {
    if (ID::ActorModelShop == this) ID::ActorModelShop = nullptr;
}

void ModelShopActor::SetContentHeight(float height) {
    if (MonoScrollView* list = List(storeContent)) list->SetContentHeight(height);
}

float ModelShopActor::ContentHeight() const {
    const MonoScrollView* list = List(storeContent);
    return list ? list->ContentHeight() : 0;
}
