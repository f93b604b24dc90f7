#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>

// What is open over the city: every banner, panel and dialog, in the order they opened. The stack
// is the one owner of the game-state key while windows are open, so no close handler has to guess
// what lies beneath it:
// - the first window that stops play sets 210 and remembers the key it found; when the last one
//   closes the key goes back to 207, 208, 209 or 212 if it was one of those, else to 211 (after which
//   the characters put play back on, 203, as they always do);
// - while one is open, nobody can put play back on: 203 and 211 asked for by anyone else wait for
//   the last close; any other state (the boss starting his work, say) is taken at once and is what
//   the last close returns to;
// - a window that holds play (a rewarded advert, which sets states of its own when it ends) keeps
//   the key as it is and keeps play from coming back while it is there: a window that stopped play
//   and closed meanwhile hands play back only when the holder goes;
// - a window of an id that is already open is not opened again;
// - only the top window takes touches (TakesTouch, asked by the pointer for every screen button),
//   and it draws over the others: a window opened over others has its sorting orders raised above
//   theirs on every layer they share while it is open.
//
// A window is named by its entity when it has one (pooled banners keep their scene object between
// showings, never their entity), else by its scene object. One that went away without Close (a
// scene end) is forgotten at the next look and changes no state.
namespace WindowStack {

enum class Kind {
    StopsPlay, // 210 while it is open
    HoldsPlay, // the key as it is, but play does not come back while it is open
    TouchOnly, // the key as it is: on the stack for its touches only (an outside service's screen)
};

// Puts the window on top. False, and nothing changes, when a window of that id is already open
// or the window is none.
bool Open(ecs::Entity window, std::string id, Kind kind = Kind::StopsPlay);
bool Open(const engine::SceneObject& window, std::string id, Kind kind = Kind::StopsPlay);

// The window `standIn` was opened for (an owner that stops play before its banner exists) is now
// `window`: same place, same id. False when `standIn` is not open.
bool Replace(ecs::Entity standIn, ecs::Entity window);

// The mode the open windows would hand back (an audit, a hand-over) is over: the last close puts
// play back on, as over 203.
void EndMode();

// Takes the window off the stack without handing the key back: its owner sets the next state
// itself (a bought building puts play back on once it has risen). False for a window not open.
bool Leave(ecs::Entity window);

// Takes the window off the stack, wherever it stands; when it was the last that stopped play the
// key goes back as above. False for a window that is not open (a second close does nothing).
bool Close(ecs::Entity window);
bool Close(const engine::SceneObject& window);

bool IsOpen(std::string_view id);
bool IsOpen(ecs::Entity window);
// Whether any window that stops play is open.
bool StopsPlay();
// How many windows are open.
int Count();

// The id of the top window, empty when none.
std::string TopId();
// The scene object of the top window, null when none.
engine::SceneObject* TopObject();

// Whether a touch on `object` may act: no window is open, or it lies inside the top one.
bool TakesTouch(const engine::SceneObject& object);

// What ChangeStateGame asks before it sets the key: the state to set (`wanted` or the key as
// it is) while windows are open. Keeps the state a last close returns to.
int Filter(int wanted, int current);

} // namespace WindowStack
