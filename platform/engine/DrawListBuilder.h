#pragma once

#include "platform/present/DrawList.h"

namespace engine {

class Scene;

// The frame of a scene for an output of width × height pixels: every enabled camera of an active
// object, in rising depth, draws its background and then the visible widgets of its layers
// (sprites, screen images with their fill, texts, trails, particles of active objects) in
// sorting-layer, order and hierarchy order; black bars cover what lies outside the fitted view.
// With no camera on, the frame is black.
present::DrawList buildDrawList(const Scene& scene, int width, int height);

class SceneObject;

// Whether the object shows anything by the rules above, cameras aside: active in hierarchy,
// with an enabled sprite, screen image or non-empty text that is not transparent or scaled to
// nothing.
bool isShown(const SceneObject& object);

} // namespace engine
