#pragma once

#include "platform/ecs/Entity.h"

#include <functional>
#include <string>

// The main-screen buttons that open a window (the rewards, the shop, the gangster information)
// share one pattern: shown on state 203 when zone 1's building is bought (or when the window's
// own `shown` says so, and then also the moment it comes true in play), hidden on every other state; a tap creates the window (not pooled, built by its
// template) at the centre of the screen at scale 0, opens it on the WindowStack (210) and grows it to (1, 1) in
// 0.13 s; a tap while a window of that id is open does nothing. The window's close control is bound only when it
// has grown; closing takes it off the stack (WindowStack::Close), which hands play back.
namespace MenuWindowButton {

struct Window {
    std::string id;                                 // the spawnable window, "Model DailyReward"; its stack id
    std::string templateName;                       // the template that builds it, "DailyReward"
    std::function<void(ecs::Entity window)> opened; // at once after creating it (may be empty)
    std::function<void(ecs::Entity window)> grown;  // when it has grown, while it still exists
    std::function<bool()> shown = {};               // whether the button shows on state 203; empty: zone 1 is bought
};

// Gives `button` (an entity with a MonoUIButton) that visibility and tap.
void Bind(ecs::Entity button, Window window);

} // namespace MenuWindowButton
