#include "ui/banners/MonoPng.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoPng>("MonoPng");
const char* const kLists[3] = {"images", "sprites", "imagesBig"};
} // namespace

void MonoPng::configure(const engine::Fields& fields) {
    for (int i = 0; i < 3; ++i) paths_[i] = WidgetParts::PathListField(fields, kLists[i]);
}

void MonoPng::awake() {
    images = WidgetParts::ResolveAll(object(), paths_[0]);
    sprites = WidgetParts::ResolveAll(object(), paths_[1]);
    imagesBig = WidgetParts::ResolveAll(object(), paths_[2]);
}

void MonoPng::setup() { LetsShow(false); }
void MonoPng::onEnable() { LetsShow(false); }
void MonoPng::onDisable() { LetsShow(false); }

void MonoPng::LetsShow(bool boolIn) {
    for (auto* list : {&images, &imagesBig, &sprites})
        for (engine::SceneObject* o : *list)
            if (o) WidgetParts::SetImageEnabled(*o, boolIn);
}
