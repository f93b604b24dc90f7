/*
 * Picks the behaviour for a touch from the game-state key and the running behaviours. Both
 * functions only return a choice and change nothing, so the caller must queue it.
 */
#include "core/input/BuildingTap.h"

#include "core/Tag.h"
#include "core/UtilsProcessor.h"

namespace BuildingTap {

std::optional<TypeEnumAI> OnTouchBegins(ecs::Entity building, bool bought, bool dragging, int key) {
    if (!bought) {
        if (dragging) return std::nullopt;
        return TypeEnumAI::AI_OnTriggerEnter;
    }
    if (key == Tag::GlobalState_BossOnWork) return TypeEnumAI::AI_TapAndGetBildings;
    // If AI_TAP_FriendsBilding is already running, this test fails and control falls through, so
    // another touch at key 212 returns AI_TapAndGetCoins.
    if (key == Tag::GlobalState_OnFriendsBilding &&
        !UtilsProcessor::IsRunningBehaviour(building, TypeEnumAI::AI_TAP_FriendsBilding))
        return TypeEnumAI::AI_TAP_FriendsBilding;
    if (key == Tag::GlobalState_OnUpgradeBilding) return std::nullopt;
    return TypeEnumAI::AI_TapAndGetCoins;
}

std::optional<TypeEnumAI> OnTouchStays(ecs::Entity building, int key) {
    if (key != Tag::GlobalState_OnUpgradeBilding) return std::nullopt;
    if (UtilsProcessor::IsRunningBehaviour(building, TypeEnumAI::AI_TapUpgradeLevel)) return std::nullopt;
    return TypeEnumAI::AI_TapUpgradeLevel;
}

} // namespace BuildingTap
