#pragma once

#include "platform/engine/SceneObject.h"

// Small helpers the widgets share for the parts they switch on and off.
namespace WidgetParts {

// The object's interface image, else its sprite: what a button or picture shows.
void SetImageEnabled(engine::SceneObject& object, bool enabled);
bool ImageEnabled(const engine::SceneObject& object);
// Alpha of the object's text, image and sprite, colour kept.
void SetAlpha(engine::SceneObject& object, float alpha);
// A window button that can or cannot be pressed now, and looks it: dimmed (with its labels)
// while it cannot. Nothing for null or an object without a button.
void SetInteractable(engine::SceneObject* button, bool on);
// The object's text widget switched; nothing for null or an object without text.
void SetTextEnabled(engine::SceneObject* object, bool enabled);

} // namespace WidgetParts
