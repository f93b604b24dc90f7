/*
 * Turns script text into a list of actions, or into one error and no actions. ParseScript strips
 * comments, skips blank lines and gives each remaining line to a fresh LineReader; ParseLine takes
 * the verb and then asks the reader for the arguments in their order. A reader method that fails
 * leaves its message in error and returns false, which travels up to ParseScript, where the file
 * name and line number are put in front. LoadScript does the same for a file.
 */
#include "app/Script.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// The methods consume the line from left to right, so they must be called in argument order, and
// the chain must stop at the first false to keep its message.
struct LineReader {
    std::istringstream in;
    std::string error;

    explicit LineReader(const std::string& line) : in(line) {}

    // Takes one word, both limits included. out may hold a refused value after a failure.
    bool Number(double& out, const char* what, double lo, double hi) {
        std::string word;
        if (!(in >> word)) return Fail(std::string("missing ") + what);
        char* end = nullptr;
        out = std::strtod(word.c_str(), &end);
        // strtod has to use up the word, so 0.5s is refused. It also reads inf and nan, and turns
        // 1e999 into infinity; the finite test refuses those.
        if (end != word.c_str() + word.size() || !std::isfinite(out))
            return Fail(std::string(what) + " is not a number: " + word);
        if (out < lo || out > hi) {
            std::ostringstream msg;
            msg << what << " must be from " << lo << " to " << hi << ", got " << word;
            return Fail(msg.str());
        }
        return true;
    }
    // x and y are written only when both coordinates are good.
    bool Point(float& x, float& y) {
        double dx = 0, dy = 0;
        if (!Number(dx, "x", 0, 1) || !Number(dy, "y", 0, 1)) return false;
        x = float(dx);
        y = float(dy);
        return true;
    }
    bool Seconds(double& s) { return Number(s, "seconds", 0, 1e9); }
    bool Word(std::string& out, const char* what) {
        // Takes the rest of the line with its inner spaces, so a name may have several words and
        // no End() is needed after it. Callers pass a fresh string: when nothing follows the verb,
        // out stays as it was.
        std::getline(in >> std::ws, out);
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
        if (out.empty()) return Fail(std::string("missing ") + what);
        return true;
    }
    // Refuses leftovers, such as the 3 in "wait 2 3".
    bool End() {
        std::string rest;
        if (in >> rest) return Fail("unexpected '" + rest + "'");
        return true;
    }
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
};

// Parses one non-empty, comment-free line; returns false with reader.error set on a bad line.
bool ParseLine(LineReader& r, ScriptAction& out) {
    std::string verb;
    r.in >> verb;
    if (verb == "wait") {
        action::Wait a{};
        // The || chain reads the arguments in order, and out is assigned only once the entire line
        // is good.
        if (!r.Seconds(a.seconds) || !r.End()) return false;
        out = a;
    } else if (verb == "tap") {
        action::Tap a{};
        if (!r.Point(a.x, a.y) || !r.End()) return false;
        out = a;
    } else if (verb == "hold") {
        action::Hold a{};
        if (!r.Point(a.x, a.y) || !r.Seconds(a.seconds) || !r.End()) return false;
        out = a;
    } else if (verb == "drag") {
        action::Drag a{};
        if (!r.Point(a.x1, a.y1) || !r.Point(a.x2, a.y2) || !r.Seconds(a.seconds) || !r.End()) return false;
        out = a;
    } else if (verb == "tap-object") {
        action::TapObject a;
        if (!r.Word(a.name, "object name")) return false;
        out = a;
    } else if (verb == "press") {
        action::Press a;
        if (!r.Word(a.name, "button name")) return false;
        out = a;
    } else if (verb == "away") {
        action::Away a{};
        if (!r.Seconds(a.seconds) || !r.End()) return false;
        out = a;
    } else if (verb == "save") {
        if (!r.End()) return false;
        out = action::Save{};
    } else if (verb == "dump") {
        action::Dump a;
        if (!r.Word(a.file, "file name")) return false;
        out = a;
    } else if (verb == "shot") {
        action::Shot a;
        if (!r.Word(a.file, "file name")) return false;
        out = a;
    } else if (verb == "clipboard") {
        action::Clipboard a;
        if (!r.Word(a.text, "text")) return false;
        out = a;
    } else if (verb == "back") {
        out = action::Back{};
    } else if (verb == "key") {
        std::string key;
        if (!r.Word(key, "key")) return false;
        // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can
        // be.
        if (key.size() != 1 || !std::isalnum(static_cast<unsigned char>(key[0])))
            return r.Fail("a key is one letter or digit, got '" + key + "'");
        // Lower case here makes "key K" and "key k" the same action.
        out = action::Key{char(std::tolower(static_cast<unsigned char>(key[0])))};
    } else {
        return r.Fail("unknown action '" + verb + "'");
    }
    return true;
}

} // namespace

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParse result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers in step
        // with the file.
        ++number;
        // Cuts at the first # wherever it stands, so names, file names and clipboard texts cannot
        // contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // The \r keeps an empty line with a Windows line ending from reaching ParseLine.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        LineReader reader(line);
        ScriptAction action;
        if (!ParseLine(reader, action)) {
            result.error = fileName + ":" + std::to_string(number) + ": " + reader.error;
            result.script.lines.clear();
            return result;
        }
        // The number stays with the action because a missing object shows only when the line is
        // carried out.
        result.script.lines.push_back({number, std::move(action)});
    }
    return result;
}

ScriptParse LoadScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ScriptParse result;
        result.error = path + ": cannot open the script";
        return result;
    }
    std::ostringstream text;
    // An empty file gives an empty script and no error.
    text << file.rdbuf();
    return ParseScript(text.str(), path);
}

} // namespace app
