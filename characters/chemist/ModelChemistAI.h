#pragma once

#include "platform/ecs/Entity.h"

// The chemist's behaviour set, lowest priority first:
//   AI_canUse            present and tappable; his trigger, once the tutorial is over, gives him
//                        a one-in-two chance every 15 s of play
//   AI_OnTriggerEnter    the offer on "monoBannerChemist" (a tap fires it): "+ " and the money
//                        text of the offer; button 0 pays it for a watched advert, button 1 closes
//   AI_OnPauseCoroutine  idle while the game-state key is not 203
// Looks, on his object list: present shows child objects 1, 2 and 3; absent shows 0 and 4 in
// regions 0 to 2 and nothing later.
namespace AI {

void ModelChemistAI(ecs::Entity entity);

} // namespace AI

// The chemist's state between offers. Reset on release: a fresh count.
struct ComponentChemist {
    int superBonus = 0; // offers since the last super bonus
};
