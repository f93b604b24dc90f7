#pragma once

#include <string>
#include <variant>
#include <vector>

namespace app {

// One line of a headless script. View points run from (0, 0) bottom left to (1, 1) top right.
namespace action {
struct Wait {
    double seconds;
};
struct Tap {
    float x, y;
};
struct Hold {
    float x, y;
    double seconds;
};
struct Drag {
    float x1, y1, x2, y2;
    double seconds;
};
struct TapObject {
    std::string name;
};
struct Press {
    std::string name;
};
struct Away {
    double seconds;
};
struct Save {};
struct Dump {
    std::string file;
};
struct Shot {
    std::string file;
};
struct Key {
    char key;
}; // a letter or digit, lower case
struct Back {}; // the back key: Escape in the window
struct Clipboard {
    std::string text;
}; // put on the clipboard, as a player's copy elsewhere
} // namespace action

using ScriptAction =
    std::variant<action::Wait, action::Tap, action::Hold, action::Drag, action::TapObject, action::Press, action::Away,
                 action::Save, action::Dump, action::Shot, action::Key, action::Back, action::Clipboard>;

struct ScriptLine {
    int lineNumber;
    ScriptAction action;
};

struct Script {
    std::vector<ScriptLine> lines;
};

// Reads a whole script before anything runs, so a bad line stops the run before it has touched
// the game. On failure `error` names the line ("script.txt:4: ...") and the script is empty.
struct ScriptParse {
    Script script;
    std::string error;
};

ScriptParse ParseScript(const std::string& text, const std::string& fileName);
ScriptParse LoadScript(const std::string& path);

} // namespace app
