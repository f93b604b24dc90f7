#include "core/input/BackKey.h"

#include "core/EntityObjects.h"
#include "core/ID.h"
#include "core/WindowStack.h"
#include "platform/engine/Button.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

namespace BackKey {
namespace {

bool Usable(const engine::SceneObject& object) {
    return object.activeInHierarchy() && object.button && object.button->enabled && object.button->interactable;
}

// The first shown, tappable button of that name under `root`, depth first.
const engine::Button* Find(const engine::SceneObject& root, std::string_view name) {
    for (size_t i = 0; i < root.childCount(); ++i) {
        const engine::SceneObject* child = root.child(i);
        if (!child || !child->activeInHierarchy()) continue;
        if (child->name == name && Usable(*child)) return &*child->button;
        if (const engine::Button* inner = Find(*child, name)) return inner;
    }
    return nullptr;
}

// A copy of the handlers: pressing may close the window and take the button with it.
void PressAndRelease(const engine::Button& button) {
    const engine::Button held = button;
    held.press();
    held.click();
}

// The level-up and friends modes are no windows, but their back button is their way out.
bool PressModesBack() {
    const engine::SceneObject* back = EntityObjects::Object(ID::buttonLevelCancelBildUpgrade);
    if (!back || !Usable(*back)) return false;
    PressAndRelease(*back->button);
    return true;
}

} // namespace

bool Press() {
    const engine::SceneObject* top = WindowStack::TopObject();
    if (!top) return PressModesBack();
    if (!top->activeInHierarchy()) return false;
    // The welcome-back's "Take" is its way out: the pay-out as it stands, no advert.
    const engine::Button* button = nullptr;
    for (const char* name : {"Cancel", "Close", "Take"})
        if (!button) button = Find(*top, name);
    if (!button) return false;
    PressAndRelease(*button);
    return true;
}

} // namespace BackKey
