/*
 * Builds a JSON picture of the running game and writes it to a file. The game and region records
 * are not listed field by field here: their member tables call one visitor method for each member,
 * and the visitor stores the value under the member's name, starting a fresh visitor for nested
 * records. The scene's objects, the player's settings, the clipboard and a few counters are added
 * beside them. It reads shared game state directly, so it has to run on the game's thread, between
 * frames.
 */
#include "app/GameDump.h"

#include "app/Game.h"
#include "core/ProcessorAI.h"
#include "core/UtilityChief.h"
#include "core/input/ScreenView.h"
#include "economy/BigInteger.h"
#include "economy/DataGame.h"
#include "economy/DataPlayerSettings.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveMembers.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "player/settings/PlayerSettingsFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace app {

namespace {

using nlohmann::json;

// A record's members under their live names, walked by its member table.
template <class R>
struct DumpMembers {
    // Both are references, so the record and the JSON object must outlive the visitor; it is used
    // only for the length of one table walk.
    const R& in;
    json& out;

    // The method names and parameters are what the member tables call. The extra arguments, such
    // as limits and sizes, are ignored: the dump shows the live value as it is, even when it is
    // out of range.
    template <class M>
    void Bool(const M& m, bool) {
        Put(m);
    }
    template <class M>
    void Int32(const M& m, IntLimits) {
        Put(m);
    }
    template <class M>
    void Int64(const M& m, IntLimits) {
        Put(m);
    }
    template <class M>
    void Float(const M& m, FloatLimits) {
        Put(m);
    }
    template <class M>
    void Flags(const M& m, std::size_t) {
        Put(m);
    }
    template <class M>
    void Floats(const M& m, std::size_t, double, double) {
        Put(m);
    }
    template <class M>
    void Counters(const M& m) {
        Put(m);
    }
    template <class M>
    void Text(const M& m) {
        Put(m);
    }
    // Money as decimal text.
    template <class M>
    void Money(const M& m) {
        // Text keeps every digit, while many JSON readers hold numbers as doubles, exact only up
        // to 2^53 = 9007199254740992.
        out[m.name] = BigIntegerToText(Get(in, m.live));
    }
    template <class M, class Text>
    void MoneyWrittenOnly(const M& m, Text) {
        Money(m);
    }
    template <class M>
    void States(const M& m) {
        // Starts as an array, so that no states gives [] and not null.
        json states = json::array();
        for (StateRegion s : Get(in, m.live)) states.push_back(int(s));
        out[m.name] = states;
    }
    template <class M, class Table>
    void Document(const M& m, Outside, Table table) {
        out[m.name] = Nested(Get(in, m.live), table);
    }
    // Only the zones member is read; the money member is accepted because the table passes it.
    template <class ZonesMember, class MoneyMember>
    void Zones(const ZonesMember& zones, const MoneyMember&) {
        Keyed(zones.name, Get(in, zones.live), [](auto& a) { ZoneMembers(a); });
    }
    template <class M>
    void Events(const M& m) {
        Keyed(m.name, Get(in, m.live), [](auto& a) { SingleEventMembers(a); });
    }
    // Does nothing, so members the table announces this way do not appear in the dump.
    template <class Field>
    void Time(const char*, Field) {}
    template <class Field>
    void Live(const char* name, Field field) {
        // Overload resolution picks the form: the plain functions for BigInteger and the saved
        // record win over the template, which takes the types JSON converts by itself.
        out[name] = Value(Get(in, field));
    }

private:
    template <class M>
    void Put(const M& m) {
        out[m.name] = Get(in, m.live);
    }
    template <class T>
    static json Value(const T& value) {
        return value;
    }
    static json Value(const BigInteger& money) { return BigIntegerToText(money); }
    // The record read at the start, by its money only.
    static json Value(const std::optional<DataSave>& saved) {
        // Null when there is no saved record.
        return saved ? json{{"curMoneyBigIntString", saved->curMoneyBigIntString}} : json(nullptr);
    }
    template <class Inner, class Table>
    static json Nested(const Inner& inner, Table table) {
        // An explicit object, so a record whose table stores nothing gives {} and not null.
        json object = json::object();
        DumpMembers<Inner> members{inner, object};
        table(members);
        return object;
    }
    template <class Map, class Table>
    void Keyed(const char* name, const Map& map, Table table) {
        json object = json::object();
        // JSON keys are strings, so key 3 becomes "3". The library sorts them as text, which puts
        // "10" before "2".
        for (const auto& [key, inner] : map) object[std::to_string(key)] = Nested(inner, table);
        out[name] = object;
    }
};

// Starts the walk at a top-level record. The callers wrap each member table in a generic lambda,
// because a function template cannot be passed by name without choosing its visitor type.
template <class R, class Table>
json Record(const R& record, Table table) {
    json object = json::object();
    DumpMembers<R> members{record, object};
    table(members);
    return object;
}

json Objects(const engine::Scene& scene) {
    // Taken once, so all positions in one dump are measured against the same view.
    const engine::CameraView view = ScreenView::Current();
    json objects = json::array();
    scene.forEach(
        [&](engine::SceneObject& o) {
            const engine::Vec2 at = view.worldToView(o.position());
            json entry = {
                {"path", o.path()}, {"name", o.name}, {"view", {at.x, at.y}}, {"visible", engine::isShown(o)}};
            // The key is left out for objects without a text part, which keeps them apart from
            // objects whose text is empty.
            if (o.text) entry["text"] = o.text->text;
            objects.push_back(std::move(entry));
        },
        true);
    return objects;
}

} // namespace

json DumpGame(const app::Game& game) {
    json dump;
    dump["keyStateGame"] = UtilityChief::StateGame();
    dump["scene"] = game.scene().index();
    dump["time"] = game.time();
    dump["frames"] = game.frames();
    dump["onWorkStarter"] = ProcessorAI::onWorkStarter.get();
    dump["deviceTime"] = engine::formatLocalDateTime(game.clock().nowLocal());
    // Null until the game's record has been made; the region below follows the same rule, while
    // "player" is left out altogether when there are no settings.
    dump["game"] = DataGame::Use ? Record(*DataGame::Use, [](auto& a) { GameRecordMembers(a); }) : json(nullptr);
    dump["region"] =
        DataRegion::Use ? Record(*DataRegion::Use, [](auto& a) { RegionRecordMembers(a); }) : json(nullptr);
    if (const DataPlayerSettings* p = DataPlayerSettings::Use.get()) dump["player"] = PlayerSettingsFile::Section(*p);
    // An absent clipboard text and an empty one both come out as "".
    dump["clipboard"] = game.clipboard().text().value_or("");
    dump["objects"] = Objects(game.scene());
    return dump;
}

bool WriteDump(const app::Game& game, const std::string& file, std::string& error) {
    // Opening empties an existing file. If it cannot be opened the dump is not built, and the
    // check below reports that and a failed write alike.
    std::ofstream out(file);
    if (out) out << DumpGame(game).dump(2) << '\n';
    if (!out) {
        error = "cannot write the dump " + file;
        return false;
    }
    return true;
}

} // namespace app
