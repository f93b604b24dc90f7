/*
 * Registers the script type and puts `step` back to 1 at set-up.
 */
#include "ui/camera/MonoCachedCameraOnScreen.h"

#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoCachedCameraOnScreen>("MonoCachedCameraOnScreen");

void MonoCachedCameraOnScreen::setup() { step = 1; }
