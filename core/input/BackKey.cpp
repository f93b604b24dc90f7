#include "core/input/BackKey.h"

#include "core/WindowStack.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

namespace BackKey {
namespace {

// The first shown, tappable button of that name under `root`, depth first.
const engine::Button* Find(const engine::SceneObject& root, std::string_view name) {
    for (size_t i = 0; i < root.childCount(); ++i) {
        const engine::SceneObject* child = root.child(i);
        if (!child || !child->activeInHierarchy()) continue;
        if (child->name == name && child->button && child->button->enabled && child->button->interactable)
            return &*child->button;
        if (const engine::Button* inner = Find(*child, name)) return inner;
    }
    return nullptr;
}

} // namespace

bool Press() {
    const engine::SceneObject* top = WindowStack::TopObject();
    if (!top || !top->activeInHierarchy()) return false;
    // The welcome-back's "Take" is its way out: the pay-out as it stands, no advert.
    const engine::Button* button = nullptr;
    for (const char* name : {"Cancel", "Close", "Take"})
        if (!button) button = Find(*top, name);
    if (!button) return false;
    // A copy of the handlers: pressing may close the window and take the button with it.
    const engine::Button held = *button;
    held.press();
    held.click();
    return true;
}

} // namespace BackKey
