#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace app {

class Game;

// The JSON snapshot of a running game, for tests and people:
//   "keyStateGame"; "scene" (index), "time" (game seconds), "frames", "onWorkStarter",
//   "deviceTime" (local, YYYY-MM-DDTHH:MM:SS);
//   "game": every DataGame field by its own name (money as decimal strings, the zones under
//   "zoneBuildingDict" keyed "1" to "9"), null before the level has loaded it;
//   "region": the DataRegion fields, or null;
//   "player": the player's settings; "clipboard": the text on the clipboard ("" for none);
//   "objects": one entry per active scene object, in hierarchy order, with "path", "name",
//   "view" (the main camera's view point [x, y] of its centre, 0 to 1 from bottom left),
//   "visible" (whether it shows anything) and, for text widgets, "text" (tags included).
nlohmann::json DumpGame(const Game& game);

// Writes the snapshot, pretty-printed; false with a message in `error` when the file cannot be
// written.
bool WriteDump(const Game& game, const std::string& file, std::string& error);

} // namespace app
