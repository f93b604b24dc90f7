/*
 * Switches and dims the visible parts of a widget. The enabled state belongs to one part, the
 * image or else the sprite, while alpha goes to every part present. SetInteractable builds on
 * SetAlpha.
 */
#include "ui/buttons/WidgetParts.h"

namespace WidgetParts {

void SetImageEnabled(engine::SceneObject& object, bool enabled) {
    if (object.image)
        object.image->enabled = enabled;
    else if (object.sprite)
        object.sprite->enabled = enabled;
}

// Picks the part in the same order as SetImageEnabled; with neither image nor sprite the answer is
// false.
bool ImageEnabled(const engine::SceneObject& object) {
    if (object.image) return object.image->enabled;
    return object.sprite && object.sprite->enabled;
}

void SetAlpha(engine::SceneObject& object, float alpha) {
    if (object.text) object.text->color.a = alpha;
    if (object.image) object.image->color.a = alpha;
    if (object.sprite) object.sprite->color.a = alpha;
}

void SetInteractable(engine::SceneObject* button, bool on) {
    if (!button || !button->button) return;
    constexpr float kDimmed = 0.45f;
    button->button->interactable = on;
    SetAlpha(*button, on ? 1 : kDimmed);
    // Only direct children are dimmed; deeper descendants keep their alpha.
    for (size_t i = 0; i < button->childCount(); ++i) SetAlpha(*button->child(i), on ? 1 : kDimmed);
}

void SetTextEnabled(engine::SceneObject* object, bool enabled) {
    if (object && object->text) object->text->enabled = enabled;
}

} // namespace WidgetParts
