#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/present/FrameEvents.h"

#include <functional>

namespace engine {

class Scene;

// Which buttons may take a touch at all (a window over them keeps them out); empty: every one.
using ButtonFilter = std::function<bool(const SceneObject& button)>;

// The topmost active, interactable button that `takes` lets through whose screen image (or
// sprite) covers a world point, by the draw order; nullptr for none.
SceneObject* buttonAt(const Scene& scene, Vec2 world, const ButtonFilter& takes = {});

// Screen-button presses and clicks from the first touch: a touch that begins on a button presses
// it; one that ends on the button it began on clicks it (once, if it is still interactable). A
// cancelled touch clicks nothing. Feed it every frame.
class ButtonInput {
public:
    // The button clicked in this frame, or nullptr.
    SceneObject* feed(Scene& scene, const CameraView& view, const present::Touch& touch,
                      const ButtonFilter& takes = {});

private:
    ObjectId pressed_ = 0;
};

} // namespace engine
