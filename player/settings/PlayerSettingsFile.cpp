/*
 * Turns the player's settings record into a JSON object and back, and writes that object into the
 * settings.json of the record's folder. Reading and writing walk the same list,
 * PlayerSettingsMembers, each with its own visitor, so a key cannot differ between the two
 * directions. Read takes its values from the loaded engine::Settings, while Save reads the file
 * itself again, swaps in the section and hands the whole text to PlayerFile::Replace.
 */
#include "player/settings/PlayerSettingsFile.h"

#include "platform/engine/Settings.h"
#include "platform/files/RegularFile.h"
#include "platform/localization/ShortestDecimal.h"
#include "player/PlayerFile.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace PlayerSettingsFile {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

std::string Key(const char* member) { return std::string(kSection) + "." + member; }

std::string Number(double value) {
    char text[32];
    // %g drops trailing zeros, so limits of 0 and 1 stand in a notice as "0" and "1", not as
    // "0.000000" and "1.000000".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A volume as the decimal the panel set it to (0.6, not the 0.60000002384185791 of its float), for
// a file the player may read.
double Decimal(float value) { return std::strtod(ShortestDecimal(value).c_str(), nullptr); }

struct WriteSection {
    const DataPlayerSettings& in;
    nlohmann::json& out;

    template <class M>
    void Bool(const M& m, bool) {
        out[m.key] = Get(in, m.saved);
    }
    template <class M>
    void Float(const M& m, FloatLimits) {
        out[m.key] = Decimal(Get(in, m.saved));
    }
    template <class M>
    void Notation(const M& m) {
        out[m.key] = std::string(NotationName(Get(in, m.saved)));
    }
    template <class M>
    void Text(const M& m) {
        out[m.key] = Get(in, m.saved);
    }
};

// A member that is missing keeps its default; a value that no choice allows does too, and `notice`
// names it.
struct ReadSection {
    const nlohmann::json& in;
    DataPlayerSettings& out;
    std::string& notice;

    template <class M>
    void Bool(const M& m, bool) {
        if (const nlohmann::json* v = Find(m.key); v && v->is_boolean()) Set(out, m.saved, v->get<bool>());
    }
    template <class M>
    void Float(const M& m, FloatLimits l) {
        const nlohmann::json* v = Find(m.key);
        // A value of another type keeps the default without a notice; a number outside the limits
        // gets one.
        if (!v || !v->is_number()) return;
        const double value = v->get<double>();
        // Both limits are themselves allowed. With limits 0 and 1, a value of 1.5 is dropped and
        // the notice says it is 1.500000, not between 0 and 1. The notice holds one message, so a
        // later refused member replaces it.
        if (value >= l.low && value <= l.high)
            Set(out, m.saved, float(value));
        else
            notice = Key(m.key) + " is " + std::to_string(value) + ", not between " + Number(l.low) + " and " +
                     Number(l.high);
    }
    template <class M>
    void Notation(const M& m) {
        const nlohmann::json* v = Find(m.key);
        if (!v || !v->is_string()) return;
        const std::string name = v->get<std::string>();
        if (std::optional<MoneyNotation> n = NotationNamed(name))
            Set(out, m.saved, *n);
        else
            notice = Key(m.key) + " is \"" + name + "\", expected short, scientific or engineering";
    }
    template <class M>
    void Text(const M& m) {
        if (const nlohmann::json* v = Find(m.key); v && v->is_string()) Set(out, m.saved, v->get<std::string>());
    }

private:
    const nlohmann::json* Find(const char* key) const {
        auto found = in.find(key);
        return found == in.end() ? nullptr : &*found;
    }
};

} // namespace

DataPlayerSettings Read(const engine::Settings& settings, std::string& notice) {
    DataPlayerSettings record;
    const nlohmann::json& values = settings.values();
    // The test for the key must come first: values is const, and operator[] on a const JSON object
    // may not be given a missing key.
    if (!values.contains(kSection) || !values[kSection].is_object()) return record;
    ReadSection members{values[kSection], record, notice};
    PlayerSettingsMembers(members);
    return record;
}

nlohmann::json Section(const DataPlayerSettings& record) {
    nlohmann::json section = nlohmann::json::object();
    WriteSection members{record, section};
    PlayerSettingsMembers(members);
    return section;
}

bool Save(const DataPlayerSettings& record, std::string& error) {
    // A record without a folder has nowhere to be kept; that counts as success, so the caller gets
    // no error to report.
    if (record.folder.empty()) return true;
    const fs::path path = record.folder / "settings.json";
    // The player's own keys beside ours stay; a file that is not an object is replaced.
    nlohmann::json file = nlohmann::json::object();
    if (files::KindOf(path) == files::PathKind::Regular) {
        std::string why;
        if (std::optional<std::string> text = files::ReadRegularFile(path, kMaxFileBytes, why)) {
            // With exceptions off, broken text gives a discarded value, which is not an object, so
            // the file starts from the empty one.
            nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object()) file = std::move(parsed);
        }
    }
    // The section is replaced whole: the file's other top-level keys stay, but a key inside the
    // section that the record has no member for is dropped.
    file[kSection] = Section(record);
    return PlayerFile::Replace(path, file.dump(2) + "\n", error);
}

} // namespace PlayerSettingsFile
