#pragma once

#include "economy/BigInteger.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Vec2.h"

#include <string>

// The tutorial's speech balloon ("monoBalloonTrainingTxt"), made at the world point under the
// screen centre with its big text 0 set to the translation of `key`. Unless `offEnableOnUpgrade`,
// it hides while the level-up mode is on, a window is open or the auditor is at work (his offer
// included), and shows again in normal play.
// The none handle when the scene resource is missing.
namespace TrainingBalloon {

ecs::Entity CreateTxt0(const std::string& key, bool offEnableOnUpgrade);

// Where a hand asks for the tap that takes the balloon away: its lower edge, clear of the words
// (world units; the balloon's own position when the prefab has no such point).
engine::Vec2 TapPoint(ecs::Entity balloon);

// The money goal the lesson waits for, under the words: "Save up 100K: 6.5K / 100K", its progress
// following the money from the next frame on. Ends with the balloon.
void ShowGoal(ecs::Entity balloon, const BigInteger& goal);

// The bar under the words fills over `seconds`, the time the balloon takes no tap yet, and goes
// once it is full. Ends with the balloon.
void ShowWaiting(ecs::Entity balloon, double seconds);

} // namespace TrainingBalloon
