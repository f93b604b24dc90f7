#pragma once

#include "platform/ecs/Entity.h"

#include <functional>
#include <string>

struct ComponentUIButtonObj;

// What the menu buttons (gangster information, daily reward, roulette, shop) share: in normal
// play (203) the button shows once zone 1 is bought, in every other state it hides; a tap opens
// its window at the centre of the screen, grown from nothing.
namespace MenuButton {

void Show(ecs::Entity button, bool show);
// Binds the entity's button widget and the visibility above; the caller sets `legat`.
ComponentUIButtonObj& Setup(ecs::Entity button);
// State 210; the window `id` (not pooled, built by `templateName` when given) at the screen
// centre, scale 0, grown to 1 in 0.13 s; then `whenGrown` runs if the window still exists.
ecs::Entity OpenWindow(const std::string& id, const std::string& templateName, std::function<void(ecs::Entity)> whenGrown);

} // namespace MenuButton
