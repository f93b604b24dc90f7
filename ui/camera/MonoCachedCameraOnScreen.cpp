#include "ui/camera/MonoCachedCameraOnScreen.h"

#include "platform/engine/ScriptTypes.h"

namespace {
const bool registered = [] {
    engine::ScriptTypes::shared().add<MonoCachedCameraOnScreen>("MonoCachedCameraOnScreen");
    return true;
}();
} // namespace

void MonoCachedCameraOnScreen::setup() { step = 1; }
