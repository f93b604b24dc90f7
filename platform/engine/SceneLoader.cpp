/*
 * Turns the JSON files for sorting layers, prefabs and scenes into checked prototypes, and throws
 * AssetError with the file and field when a check fails. Each load reads its file, wraps the
 * document in a Node that tracks the place within it, and for objects lets a Loader descend
 * through the children, with one reader per component. Layers must be loaded first, because
 * sortings and cameras are checked against them; prefabs come next, because scene objects clone
 * them by identifier. Along the way the Loader adds the image names it meets to a list owned by
 * the library or scene.
 */
#include "platform/engine/SceneLoader.h"

#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ModelName.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/files/RegularFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>

namespace engine {

using nlohmann::json;

namespace {

// A JSON value with its place in its file, for messages.
struct Node {
    // Both references point into the caller's data, so the parsed document and the file name must
    // outlive every Node made from them.
    const json& value;
    const std::string& file;
    // The path from the top of the document, such as "objects[2].sprite.color"; empty for the
    // document itself.
    std::string field;

    [[noreturn]] void fail(const std::string& message) const { throw AssetError(file, field, message); }
    // The key must be present, since json::at throws its own exception for a missing one. The dot
    // is left out at the top: "objects" there, but "sprite" below "objects[0]" gives
    // "objects[0].sprite".
    Node at(const std::string& key) const { return {value.at(key), file, field.empty() ? key : field + "." + key}; }
    Node at(size_t index) const { return {value.at(index), file, field + "[" + std::to_string(index) + "]"}; }
    bool has(const char* key) const { return value.contains(key); }

    // Refuses misspelt keys, which would otherwise be ignored and leave a default in place. The
    // type check matters as well: has() is false for anything but an object, so a list written by
    // mistake would read as an object with no fields set.
    void expectObject(std::initializer_list<const char*> allowed) const {
        if (!value.is_object()) fail("expected an object");
        for (const auto& item : value.items()) {
            const std::string& key = item.key();
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
                at(key).fail("unknown field");
        }
    }
    void expectArray() const {
        if (!value.is_array()) fail("expected an array");
    }
    // An absent key gives the fallback, but a present one must have the right type, and null does
    // not count as absent. The readers below keep the same rule. Whole numbers are accepted here
    // too.
    float number(const char* key, float fallback) const {
        if (!has(key)) return fallback;
        Node n = at(key);
        if (!n.value.is_number()) n.fail("expected a number");
        return n.value.get<float>();
    }
    int integer(const char* key, int fallback) const {
        if (!has(key)) return fallback;
        Node n = at(key);
        // The JSON library stores 2.0 as a floating-point number, so it is refused here although
        // its value is whole.
        if (!n.value.is_number_integer()) n.fail("expected an integer");
        return n.value.get<int>();
    }
    bool boolean(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        Node n = at(key);
        if (!n.value.is_boolean()) n.fail("expected true or false");
        return n.value.get<bool>();
    }
    std::string text(const char* key, const std::string& fallback) const {
        if (!has(key)) return fallback;
        Node n = at(key);
        if (!n.value.is_string()) n.fail("expected a string");
        return n.value.get<std::string>();
    }
    Vec2 vec2(const char* key, Vec2 fallback) const {
        if (!has(key)) return fallback;
        Node n = at(key);
        // The order of the tests matters: the elements may be indexed only once the value is known
        // to be an array of two.
        if (!n.value.is_array() || n.value.size() != 2 || !n.value[0].is_number() || !n.value[1].is_number())
            n.fail("expected [x, y]");
        return {n.value[0].get<float>(), n.value[1].get<float>()};
    }
    Color color(const char* key, Color fallback) const {
        if (!has(key)) return fallback;
        Node n = at(key);
        Color c;
        if (!n.value.is_string() || !parseColor(n.value.get<std::string>(), c))
            n.fail("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        return c;
    }
};

// Holds only references and a pointer, so the tables and the image list must outlive it. The
// prefab library may be null, in which case an object that names a prefab is refused.
class Loader {
public:
    Loader(const ScriptTypes& types, const SortingLayers& layers, const PrefabLibrary* prefabs,
           std::vector<ImageRef>& images)
        : types_(types), layers_(layers), prefabs_(prefabs), images_(images) {}

    // Builds one object and, by recursion, its subtree. It starts from a clone of the named prefab
    // or from a blank object, then lays the written fields over it, so an absent key keeps what
    // the clone had. `inherited` is the sorting of the parent, used where this object and its
    // components write none.
    std::unique_ptr<SceneObject> object(const Node& n, const Sorting& inherited) {
        n.expectObject({"name",     "prefab",  "active", "tag",       "model",  "keepOnLoad", "position", "scale",
                        "rotation", "sorting", "sprite", "image",     "text",   "button",     "collider", "rigidbody",
                        "animator", "audio",   "trail",  "particles", "camera", "scripts",    "children"});
        std::unique_ptr<SceneObject> o;
        if (n.has("prefab")) {
            const std::string id = n.text("prefab", "");
            const SceneObject* prototype = prefabs_ ? prefabs_->find(id) : nullptr;
            if (!prototype) n.at("prefab").fail("no prefab \"" + id + "\"");
            o = prototype->clone();
        } else {
            o = std::make_unique<SceneObject>();
            if (!n.has("name")) n.fail("an object needs a name");
        }
        // Set for clones too, so the object reports the place that used the prefab, not the
        // prefab's own file.
        o->origin = n.file + ": " + n.field;
        o->name = n.text("name", o->name);
        // Lookup paths such as "Root/Child" are split at '/', so a name holding one could not be
        // found. A name taken from a prefab passed this test when the prefab was loaded, so a
        // failure here concerns a written "name".
        if (o->name.empty() || o->name.find('/') != std::string::npos)
            n.at("name").fail("a name is not empty and has no '/'");
        o->setActive(n.boolean("active", o->activeSelf()));
        o->tag = n.text("tag", o->tag);
        o->model = n.text("model", o->model);
        if (!o->model.empty() && !isModelAssetName(o->model))
            n.at("model").fail("a template asset name starts with \"Model \"");
        o->keepOnLoad = n.boolean("keepOnLoad", o->keepOnLoad);
        o->localPosition = n.vec2("position", o->localPosition);
        o->localScale = n.vec2("scale", o->localScale);
        o->localRotation = n.number("rotation", o->localRotation);

        // The object's sorting is the default for its own components and is passed on to its
        // children. It is not applied to components that came with a clone.
        Sorting sorting = inherited;
        if (n.has("sorting")) sorting = readSorting(n.at("sorting"), inherited);

        // A component written here replaces the clone's whole component. With a prefab whose
        // sprite has a size and a color, writing only "color" puts the size back to the
        // SpriteRenderer default.
        if (n.has("sprite")) o->sprite = sprite(n.at("sprite"), sorting);
        if (n.has("image")) o->image = image(n.at("image"), sorting);
        if (n.has("text")) o->text = text(n.at("text"), sorting);
        if (n.has("button")) {
            Node b = n.at("button");
            b.expectObject({"interactable"});
            o->button = Button{b.boolean("interactable", true), {}, {}};
        }
        if (n.has("collider")) o->collider = collider(n.at("collider"));
        if (n.has("rigidbody")) o->rigidBody = rigidBody(n.at("rigidbody"));
        if (n.has("audio")) o->audio = audio(n.at("audio"));
        if (n.has("trail")) o->trail = trail(n.at("trail"), sorting);
        if (n.has("particles")) o->particles = particles(n.at("particles"), sorting);
        if (n.has("camera")) o->camera = camera(n.at("camera"));
        if (n.has("scripts")) {
            Node list = n.at("scripts");
            list.expectArray();
            // Added behind any scripts the object already has from its prefab; none is replaced,
            // even one of the same type.
            for (size_t i = 0; i < list.value.size(); ++i) o->scriptSpecs.push_back(script(list.at(i)));
        }
        if (n.has("children")) {
            Node list = n.at("children");
            list.expectArray();
            // Children are likewise added to those of a clone, not matched with them by name.
            for (size_t i = 0; i < list.value.size(); ++i) o->addChild(object(list.at(i), sorting));
        }
        // After the children, so that clip tracks and object fields can be checked against them.
        if (n.has("animator")) o->animator = animator(n.at("animator"), *o);
        checkScripts(*o, n.file);
        return o;
    }

private:
    // Also reads "layer" and "order" straight from a component's node. Each key overrides on its
    // own, and the order replaces the inherited one instead of adding to it: with order 5
    // inherited, "order": 2 gives 2 and keeps the layer. An inherited layer has been checked
    // already, so only a written one can fail.
    Sorting readSorting(const Node& n, Sorting base) {
        base.layer = n.text("layer", base.layer);
        if (layers_.index(base.layer) < 0) n.at("layer").fail("no sorting layer \"" + base.layer + "\"");
        base.order = n.integer("order", base.order);
        return base;
    }

    // Records a name only when it is written and not empty, together with its full field path, so
    // that a missing image can be reported where it is named. The list may hold the same image
    // several times.
    std::string imageName(const Node& n, const char* key, const std::string& fallback) {
        std::string name = n.text(key, fallback);
        if (n.has(key) && !name.empty()) images_.push_back({name, n.file, n.at(key).field});
        return name;
    }

    SpriteRenderer sprite(const Node& n, const Sorting& sorting) {
        n.expectObject({"sprite", "size", "color", "layer", "order", "enabled", "flipX"});
        SpriteRenderer s;
        s.sprite = imageName(n, "sprite", "");
        s.size = n.vec2("size", s.size);
        s.color = n.color("color", s.color);
        s.sorting = readSorting(n, sorting);
        s.enabled = n.boolean("enabled", true);
        s.flipX = n.boolean("flipX", false);
        return s;
    }

    ScreenImage image(const Node& n, const Sorting& sorting) {
        n.expectObject({"sprite", "size", "color", "fill", "layer", "order", "enabled"});
        ScreenImage s;
        s.sprite = imageName(n, "sprite", "");
        s.size = n.vec2("size", s.size);
        s.color = n.color("color", s.color);
        s.fillAmount = n.number("fill", 1);
        s.sorting = readSorting(n, sorting);
        s.enabled = n.boolean("enabled", true);
        return s;
    }

    Text text(const Node& n, const Sorting& sorting) {
        n.expectObject({"text", "fontSize", "color", "align", "bold", "box", "autoSize", "minFontSize", "layer",
                        "order", "enabled"});
        Text t;
        t.text = n.text("text", "");
        t.fontSize = n.number("fontSize", t.fontSize);
        t.color = n.color("color", t.color);
        // Neither "center" nor an absent key sets the field, so both leave the default of Text
        // standing.
        const std::string align = n.text("align", "center");
        if (align == "left")
            t.align = TextAlign::Left;
        else if (align == "right")
            t.align = TextAlign::Right;
        else if (align != "center")
            n.at("align").fail("expected \"left\", \"center\" or \"right\"");
        t.bold = n.boolean("bold", false);
        t.box = n.vec2("box", t.box);
        t.autoSize = n.boolean("autoSize", false);
        t.minFontSize = n.number("minFontSize", 0);
        if (t.minFontSize < 0) n.at("minFontSize").fail("expected a size of 0 or more");
        t.sorting = readSorting(n, sorting);
        t.enabled = n.boolean("enabled", true);
        return t;
    }

    Collider collider(const Node& n) {
        n.expectObject({"shape", "radius", "arc", "size", "offset", "trigger", "enabled", "bounciness"});
        Collider c;
        // A circle needs no branch: the shape is then left as Collider starts it.
        const std::string shape = n.text("shape", "circle");
        if (shape == "box")
            c.shape = Collider::Shape::Box;
        else if (shape == "wedge")
            c.shape = Collider::Shape::Wedge;
        else if (shape != "circle")
            n.at("shape").fail("expected \"circle\", \"box\" or \"wedge\"");
        c.radius = n.number("radius", c.radius);
        c.arc = n.number("arc", c.arc);
        // Checked for every shape, not just wedges: a circle with "arc": 200 is refused as well.
        // 180 passes, 0 does not.
        if (c.arc <= 0 || c.arc > 180) n.at("arc").fail("an arc is above 0 and at most 180 degrees");
        c.size = n.vec2("size", c.size);
        if (c.radius < 0) n.at("radius").fail("a radius is not negative");
        if (c.size.x < 0 || c.size.y < 0) n.at("size").fail("a size is not negative");
        c.offset = n.vec2("offset", c.offset);
        c.trigger = n.boolean("trigger", false);
        c.enabled = n.boolean("enabled", true);
        c.bounciness = n.number("bounciness", c.bounciness);
        // Written as a negated range so that a value which compares false with everything, NaN,
        // would be refused too. Both 0 and 1 pass.
        if (!(c.bounciness >= 0 && c.bounciness <= 1)) n.at("bounciness").fail("a bounciness is from 0 to 1");
        return c;
    }

    RigidBody rigidBody(const Node& n) {
        n.expectObject(
            {"type", "simulated", "mass", "gravityScale", "linearDrag", "angularDrag", "fixedRotation", "hinged"});
        RigidBody b;
        // "dynamic" needs no branch because it is the type a RigidBody starts with.
        const std::string type = n.text("type", "dynamic");
        if (type == "kinematic")
            b.type = RigidBody::Type::Kinematic;
        else if (type == "static")
            b.type = RigidBody::Type::Static;
        else if (type != "dynamic")
            n.at("type").fail("expected \"dynamic\", \"kinematic\" or \"static\"");
        b.simulated = n.boolean("simulated", true);
        b.mass = n.number("mass", b.mass);
        // Impulses are given in mass × units per second, so a mass of 0 would leave no finite
        // change of velocity to work out.
        if (b.mass <= 0) n.at("mass").fail("a mass is above 0");
        b.gravityScale = n.number("gravityScale", b.gravityScale);
        b.linearDrag = n.number("linearDrag", b.linearDrag);
        b.angularDrag = n.number("angularDrag", b.angularDrag);
        b.fixedRotation = n.boolean("fixedRotation", false);
        b.hinged = n.boolean("hinged", false);
        return b;
    }

    AudioSource audio(const Node& n) {
        n.expectObject({"clip", "volume", "pitch", "loop", "playOnAwake"});
        AudioSource a;
        // The clip name is checked only for being text. Unlike image names it is not collected, so
        // a wrong one does not stop the load here.
        a.clip = n.text("clip", "");
        a.volume = n.number("volume", 1);
        a.pitch = n.number("pitch", 1);
        a.loop = n.boolean("loop", false);
        a.playOnAwake = n.boolean("playOnAwake", false);
        return a;
    }

    Trail trail(const Node& n, const Sorting& sorting) {
        n.expectObject({"emitting", "time", "width", "color", "layer", "order"});
        Trail t;
        t.emitting = n.boolean("emitting", true);
        t.time = n.number("time", t.time);
        t.width = n.number("width", t.width);
        t.color = n.color("color", t.color);
        t.sorting = readSorting(n, sorting);
        return t;
    }

    ParticleGroup particles(const Node& n, const Sorting& sorting) {
        n.expectObject({"playing", "rate", "lifetime", "speed", "size", "sprite", "color", "layer", "order", "seed"});
        ParticleGroup p;
        p.playing = n.boolean("playing", true);
        p.rate = n.number("rate", p.rate);
        p.lifetime = n.number("lifetime", p.lifetime);
        p.speed = n.number("speed", p.speed);
        p.size = n.number("size", p.size);
        p.sprite = imageName(n, "sprite", "");
        p.color = n.color("color", p.color);
        p.sorting = readSorting(n, sorting);
        const int seed = n.integer("seed", 0);
        // 0, written or absent, keeps the group's own default seed. A negative number wraps to a
        // large unsigned one: -1 becomes 4294967295.
        if (seed != 0) p.seed = static_cast<uint32_t>(seed);
        return p;
    }

    Camera camera(const Node& n) {
        n.expectObject({"halfHeight", "aspect", "depth", "layers", "background", "enabled"});
        Camera c;
        c.halfHeight = n.number("halfHeight", c.halfHeight);
        if (c.halfHeight <= 0) n.at("halfHeight").fail("expected a number above 0");
        // The file gives the aspect as one pair and Camera keeps two numbers, so the fallback is
        // put together from the camera's defaults and split again below.
        const Vec2 aspect = n.vec2("aspect", {c.aspectX, c.aspectY});
        if (aspect.x <= 0 || aspect.y <= 0) n.at("aspect").fail("expected two numbers above 0");
        c.aspectX = aspect.x;
        c.aspectY = aspect.y;
        c.depth = n.integer("depth", 0);
        if (n.has("layers")) {
            Node list = n.at("layers");
            list.expectArray();
            for (size_t i = 0; i < list.value.size(); ++i) {
                Node l = list.at(i);
                // The type test must come first, since get<std::string> throws the JSON library's
                // own exception for a value that is not text.
                if (!l.value.is_string() || layers_.index(l.value.get<std::string>()) < 0)
                    l.fail("expected a sorting layer");
                c.layers.push_back(l.value.get<std::string>());
            }
        }
        c.background = n.color("background", c.background);
        c.enabled = n.boolean("enabled", true);
        return c;
    }

    // `owner` must already have its children, because every track path is looked up from it.
    ClipAnimator animator(const Node& n, const SceneObject& owner) {
        n.expectObject({"clips", "default", "enabled", "speed"});
        ClipAnimator a;
        a.enabled = n.boolean("enabled", true);
        a.speed = n.number("speed", 1);
        if (n.has("clips")) {
            Node list = n.at("clips");
            list.expectArray();
            for (size_t i = 0; i < list.value.size(); ++i) {
                auto c = clip(list.at(i), owner);
                // Looked up before the new clip is added, so a hit can only be an earlier one. The
                // default clip and other lookups go by name, which two clips of the same name
                // would make ambiguous.
                if (a.clip(c->name)) list.at(i).at("name").fail("a second clip \"" + c->name + "\"");
                a.clips.push_back(std::move(c));
            }
        }
        // Read after the clips so that it can be checked against them; an empty name means no
        // default and skips the check.
        a.defaultClip = n.text("default", "");
        if (!a.defaultClip.empty() && !a.clip(a.defaultClip)) n.at("default").fail("no clip \"" + a.defaultClip + "\"");
        return a;
    }

    std::shared_ptr<AnimationClip> clip(const Node& n, const SceneObject& owner) {
        n.expectObject({"name", "length", "loop", "fps", "tracks"});
        auto c = std::make_shared<AnimationClip>();
        c->name = n.text("name", "");
        if (c->name.empty()) n.fail("a clip needs a name");
        // Derived from the name here, so code that renames a clip must compute the hash again.
        c->hash = clipHash(c->name);
        c->length = n.number("length", 1);
        if (c->length <= 0) n.at("length").fail("expected a number above 0");
        c->loop = n.boolean("loop", false);
        c->fps = n.number("fps", 0);
        if (c->fps < 0) n.at("fps").fail("expected a number of 0 or above");
        if (n.has("tracks")) {
            Node list = n.at("tracks");
            list.expectArray();
            for (size_t i = 0; i < list.value.size(); ++i) c->tracks.push_back(track(list.at(i), owner));
        }
        return c;
    }

    ClipTrack track(const Node& n, const SceneObject& owner) {
        n.expectObject({"path", "property", "keys"});
        ClipTrack t;
        t.path = n.text("path", "");
        if (!owner.find(t.path)) n.at("path").fail("no child \"" + t.path + "\"");
        // The names a file may use. A new property needs a row here, a case in the switch below
        // and a mention in the error message.
        static const std::pair<const char*, ClipTrack::Property> kProperties[] = {
            {"position", ClipTrack::Property::Position}, {"scale", ClipTrack::Property::Scale},
            {"rotation", ClipTrack::Property::Rotation}, {"color", ClipTrack::Property::Color},
            {"alpha", ClipTrack::Property::Alpha},       {"sprite", ClipTrack::Property::Sprite}};
        const std::string property = n.text("property", "");
        auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                               [&](const auto& p) { return property == p.first; });
        if (it == std::end(kProperties))
            n.at("property").fail("expected position, scale, rotation, color, alpha or sprite");
        t.property = it->second;
        if (!n.has("keys")) n.fail("a track needs keys");
        Node keys = n.at("keys");
        keys.expectArray();
        for (size_t i = 0; i < keys.value.size(); ++i) {
            Node k = keys.at(i);
            k.expectObject({"t", "value", "sprite"});
            ClipTrack::Key key;
            key.time = k.number("t", 0);
            // Equal times are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at the third
            // key. A key without "t" counts as time 0, so it can only stand among the first ones.
            if (!t.keys.empty() && key.time < t.keys.back().time) k.at("t").fail("keys go forward in time");
            // The property decides how the four numbers of a key are used: position and scale fill
            // the first two, rotation and alpha the first, color all four as r, g, b, a. A sprite
            // key carries an image name instead.
            switch (t.property) {
            case ClipTrack::Property::Position:
            case ClipTrack::Property::Scale: {
                const Vec2 v = k.vec2("value", {});
                key.value = {v.x, v.y, 0, 0};
                break;
            }
            case ClipTrack::Property::Rotation:
            case ClipTrack::Property::Alpha: key.value[0] = k.number("value", 0); break;
            case ClipTrack::Property::Color: {
                const Color c = k.color("value", {});
                key.value = {c.r, c.g, c.b, c.a};
                break;
            }
            // Goes through imageName so that images seen only during an animation are in the list
            // for loading up front as well.
            case ClipTrack::Property::Sprite: key.sprite = imageName(k, "sprite", ""); break;
            }
            t.keys.push_back(std::move(key));
        }
        return t;
    }

    ScriptSpec script(const Node& n) {
        // There is no list of allowed keys here, because each script type has its own;
        // checkScripts lets the script read them.
        if (!n.value.is_object()) n.fail("expected an object");
        const std::string type = n.text("type", "");
        if (!types_.has(type))
            n.at("type").fail(type.empty() ? "a script needs a type" : "no script type \"" + type + "\"");
        // Works on a copy, since the document is read-only; "type" is removed because it selects
        // the script and is not one of its fields.
        nlohmann::json fields = n.value;
        fields.erase("type");
        return ScriptSpec(type, fields, n.field);
    }

    // Each script is configured once here on a stand-in, so that a bad field stops the start,
    // not a later spawn.
    void checkScripts(SceneObject& o, const std::string& file) {
        for (const ScriptSpec& script : o.scriptSpecs) {
            ObjectFields objects;
            auto standIn = types_.make(script.type); // it holds the fields until they are resolved
            standIn->configure(Fields(*script.fields, file, script.field, &objects));
            objects.resolve(o, file);
        }
    }

    const ScriptTypes& types_;
    const SortingLayers& layers_;
    const PrefabLibrary* prefabs_;
    std::vector<ImageRef>& images_;
};

} // namespace

// Reads and parses a whole file, turning an unreadable file, bad syntax and too deep nesting into
// AssetError with an empty field. The size limit, 64u << 20, is 64 × 1,048,576 = 67,108,864 bytes.
json readJsonFile(const std::string& file) {
    // The largest scene is a few hundred kilobytes.
    constexpr std::size_t maxBytes = 64u << 20;
    std::string why;
    std::optional<std::string> text = files::ReadRegularFile(file, maxBytes, why);
    if (!text) throw AssetError(file, "", "cannot be read: " + why);
    // Our files nest a few dozen levels at most; tens of thousands (a damaged or hostile settings
    // file) would overflow the stack when the values are copied or merged.
    constexpr int maxDepth = 256;
    try {
        // The library calls this while it parses, so throwing here stops a deeply nested file
        // before the rest of its tree is built. Returning true keeps the value just read.
        return json::parse(*text, [&file](int depth, json::parse_event_t, json&) {
            if (depth > maxDepth)
                throw AssetError(file, "", "nested deeper than " + std::to_string(maxDepth) + " levels");
            return true;
        });
    } catch (const json::parse_error& e) {
        throw AssetError(file, "", std::string("not valid JSON (") + e.what() + ")");
    }
}

SortingLayers loadSortingLayers(const std::string& file) {
    const json doc = readJsonFile(file);
    Node n{doc, file, ""};
    n.expectObject({"layers"});
    if (!n.has("layers")) n.fail("missing \"layers\"");
    Node list = n.at("layers");
    list.expectArray();
    SortingLayers layers;
    // Drops any names that SortingLayers starts with, so that only those in the file count.
    layers.names.clear();
    for (size_t i = 0; i < list.value.size(); ++i) {
        Node l = list.at(i);
        if (!l.value.is_string() || l.value.get<std::string>().empty()) l.fail("expected a layer name");
        // index answers below 0 for a name not listed yet; the test comes before the push, or each
        // name would find itself.
        if (layers.index(l.value.get<std::string>()) >= 0) l.fail("a second layer of this name");
        layers.names.push_back(l.value.get<std::string>());
    }
    // Loading prefabs and scenes takes names.front() as the starting layer, which is undefined for
    // an empty list.
    if (layers.names.empty()) list.fail("at least one layer");
    return layers;
}

// Loads the .json files lying directly in the folder; subfolders are not searched. The identifier
// comes from "id" inside the file, not from the file name.
PrefabLibrary loadPrefabs(const std::string& folder, const ScriptTypes& types, const SortingLayers& layers) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) throw AssetError(folder, "", "no such folder");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end()); // the same order on every machine
    PrefabLibrary library;
    for (const std::string& file : files) {
        const json doc = readJsonFile(file);
        Node n{doc, file, ""};
        n.expectObject({"id", "object"});
        const std::string id = n.text("id", "");
        if (id.empty()) n.fail("a prefab needs an \"id\"");
        if (!n.has("object")) n.fail("a prefab needs an \"object\"");
        // The null library means a prefab cannot be built from another prefab, so no prefab
        // depends on which file is loaded first.
        Loader loader(types, layers, nullptr, library.images);
        // The object is built in full before its identifier is tried, so a fault inside a
        // duplicate prefab is reported ahead of the duplicate itself.
        if (!library.add(id, loader.object(n.at("object"), Sorting{layers.names.front(), 0})))
            n.at("id").fail("a second prefab \"" + id + "\"");
    }
    return library;
}

// `prefabs` may be null for a scene that names none. The objects are cloned from it while loading,
// so later instantiation works from the asset's own prototypes.
SceneAsset loadScene(const std::string& file, const ScriptTypes& types, const SortingLayers& layers,
                     const PrefabLibrary* prefabs) {
    const json doc = readJsonFile(file);
    Node n{doc, file, ""};
    n.expectObject({"index", "gravity", "objects"});
    SceneAsset asset;
    asset.file = file;
    asset.index = n.integer("index", 0);
    // Without the key the asset keeps -1962 units per second², which at 100 units to the metre is
    // 19.62 m/s² downwards.
    asset.gravity = n.vec2("gravity", asset.gravity);
    if (!n.has("objects")) n.fail("a scene needs \"objects\"");
    Node list = n.at("objects");
    list.expectArray();
    Loader loader(types, layers, prefabs, asset.images);
    // Root objects have no parent to inherit from, so they start on the first layer at order 0.
    for (size_t i = 0; i < list.value.size(); ++i)
        asset.objects.push_back(loader.object(list.at(i), Sorting{layers.names.front(), 0}));
    return asset;
}

} // namespace engine
