#pragma once

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <vector>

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

// A widget field naming one object by its path below the widget's object ("" or absent: none).
std::string PathField(const engine::Fields& fields, const std::string& key);
std::vector<std::string> PathListField(const engine::Fields& fields, const std::string& key);
// The object at `path` below `root` (the root itself for "."), null for an empty path. A path
// that names nothing is a data fault: it is reported once with the object's origin.
engine::SceneObject* Resolve(engine::SceneObject& root, const std::string& path);
std::vector<engine::SceneObject*> ResolveAll(engine::SceneObject& root, const std::vector<std::string>& paths);

} // namespace WidgetParts
