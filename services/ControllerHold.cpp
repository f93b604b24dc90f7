/*
 * Remembers in held_ whether Hold switched the controller off, so that Release never switches on a
 * controller that was already off before the hold.
 */
#include "services/ControllerHold.h"

#include "core/EntityObjects.h"
#include "core/ID.h"
#include "platform/engine/SceneObject.h"

void ControllerHold::Hold() {
    engine::SceneObject* controller = EntityObjects::Object(ID::entityController);
    if (controller && controller->activeSelf()) {
        controller->setActive(false);
        held_ = true;
    }
}

void ControllerHold::Release() {
    if (!held_) return;
    held_ = false;
    if (engine::SceneObject* controller = EntityObjects::Object(ID::entityController)) controller->setActive(true);
}
