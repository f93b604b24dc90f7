#pragma once

#include "platform/ecs/Entity.h"

#include <string>

// The tutorial's speech balloon ("monoBalloonTrainingTxt"), made at the world point under the
// screen centre with its big text 0 set to the translation of `key`. Unless `offEnableOnUpgrade`,
// it hides while the level-up mode is on or a window is open, and shows again in normal play.
// The none handle when the scene resource is missing.
namespace TrainingBalloon {

ecs::Entity CreateTxt0(const std::string& key, bool offEnableOnUpgrade);

} // namespace TrainingBalloon
