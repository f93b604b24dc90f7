#pragma once

#include <functional>
#include <string_view>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Watchers.h"

class Chief;

// Reading, changing and watching the game-state key (Chief::Use->keyStateGame): StateGame reads it,
// ChangeStateGame is the one way to set it. Labels (entSource, description) are for reading the code
// only.
namespace UtilityChief {

// The key now: the live Chief's; without one (before the level, between scenes) its mirror
// ID::keyStateGame, which the Chief's watcher keeps one structural pass behind.
int StateGame();

void ChangeStateGame(int stateGame, ecs::Entity entSource = ecs::kNoEntity, std::string_view description = {});
bool CheckStateGame(const Chief* chief, int stateGame);
// At once when timer is 0, otherwise after `timer` seconds of scaled time.
void SharedMethod(float timer, std::function<void()> callback);
// Whenever the key is (at the first watcher pass, and at each change) `stateGame`, runs
// SharedMethod(timer, callback). The subscription lives until the scene ends, whatever happens
// to `entity`: callbacks that act on it test that it exists.
ecs::WatcherId ThisStateOn(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                           std::function<void()> callback);
// The same for every value other than `stateGame`.
ecs::WatcherId AnyStateExceptForThis(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                                     std::function<void()> callback);

} // namespace UtilityChief
