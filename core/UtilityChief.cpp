/*
 * Routes reads, writes and watches of the game-state key through one place: writes pass the window
 * stack's filter first, and both watchers share one helper that polls the key and hands matches to
 * SharedMethod.
 */
#include "core/UtilityChief.h"

#include "core/Chief.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/WindowStack.h"

namespace UtilityChief {
namespace {

ecs::WatcherId WatchKey(bool wantEqual, int stateGame, float timer, std::function<void()> callback) {
    return GameWorld().watch(StateGame, [=](int key) {
        // Passes a copy of the callback, so the watcher keeps its own for later matches. With
        // wantEqual false and stateGame 203, a change from 210 to 211 fires again.
        if ((key == stateGame) == wantEqual) SharedMethod(timer, callback);
    });
}

} // namespace

int StateGame() { return Chief::Use ? Chief::Use->keyStateGame : ID::keyStateGame; }

void ChangeStateGame(int stateGame, ecs::Entity, std::string_view) {
    if (!Chief::Use) return;
    // Play comes back only when the last open window closes.
    stateGame = WindowStack::Filter(stateGame, Chief::Use->keyStateGame);
    if (Chief::Use->keyStateGame != stateGame) Chief::Use->keyStateGame = stateGame;
}

bool CheckStateGame(const Chief* chief, int stateGame) { return chief && chief->keyStateGame == stateGame; }

void SharedMethod(float timer, std::function<void()> callback) {
    if (!callback) return;
    // Zero runs the callback inside the caller's own call, before SharedMethod returns.
    if (timer == 0)
        callback();
    else
        GameWorld().delay(timer, std::move(callback));
}

ecs::WatcherId ThisStateOn(ecs::Entity, int stateGame, float timer, std::string_view, std::function<void()> callback) {
    return WatchKey(true, stateGame, timer, std::move(callback));
}

ecs::WatcherId AnyStateExceptForThis(ecs::Entity, int stateGame, float timer, std::string_view,
                                     std::function<void()> callback) {
    return WatchKey(false, stateGame, timer, std::move(callback));
}

} // namespace UtilityChief
