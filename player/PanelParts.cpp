/*
 * Finds a panel's parts by path: the text setter and the button lookup both go through Part, so
 * one null check in each covers a missing panel and a missing path.
 */
#include "player/PanelParts.h"

#include "platform/engine/SceneObject.h"
#include "ui/banners/BannerParts.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace PanelParts {

engine::SceneObject* Part(ecs::Entity panel, std::string_view path) {
    engine::SceneObject* root = BannerParts::Of(panel).object;
    return root ? root->find(path) : nullptr;
}

void SetText(ecs::Entity panel, std::string_view path, const std::string& text) {
    // A part without a text is left alone.
    if (engine::SceneObject* o = Part(panel, path); o && o->text) o->text->text = text;
}

MonoUIButtonNoSignals* ButtonAt(ecs::Entity panel, std::string_view path) {
    engine::SceneObject* o = Part(panel, path);
    return o ? o->script<MonoUIButtonNoSignals>() : nullptr;
}

} // namespace PanelParts
