/*
 * Writes small JSON scenes and prefabs to a temporary folder, runs them through loadScene and
 * loadPrefabs, and checks both the faults raised and the assets returned. The script types from
 * tunedTypes give the loader fields to validate: a number with a range, and object links given as
 * paths. A fault is expected as an AssetError that carries the file, the path of the field and a
 * message. Good assets then go into a Scene, which shows that the same fields reach live scripts.
 * Prefabs are loaded before the scene that names them, because loadScene takes the finished
 * library as an argument.
 */
#include "tests/engine/EngineFixtures.h"

#include "platform/engine/AssetError.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameContent.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// A script with one number to validate. The message "expected 0 to 4" exists only in this
// configure, and the fault table expects it from loadScene, so configure has to run while a scene
// is loading and not just when a script goes live.
struct Tuned : Script {
    int typeActor = 0;
    void configure(const Fields& fields) override {
        typeActor = fields.get<int>("typeActor", 0);
        // The range is checked after the typed read: 7 is a good int and stops here, while "one"
        // is already refused as a wrong type. A missing key reads as 0 and passes.
        if (typeActor < 0 || typeActor > 4) fields.fail("typeActor", "expected 0 to 4");
    }
};

// Object fields, and what they held when the script awoke.
struct Linked : Script {
    // May stay null: a scene that leaves the key out still loads, as the case with nothing but
    // parts shows.
    SceneObject* target = nullptr;
    SceneObject* needed = nullptr;
    std::vector<SceneObject*> parts;
    // A copy taken in awake. Comparing target itself after the spawn could not tell a link set
    // before awake from one set later.
    SceneObject* targetAtAwake = nullptr;
    void configure(const Fields& fields) override {
        fields.object("target", target);
        fields.objects("parts", parts);
        // requireObject fails on a missing key, so it is asked for only when the scene has one.
        // Without this guard the cases that test target or parts would also have to supply needed.
        if (fields.has("needed")) fields.requireObject("needed", needed);
    }
    void awake() override { targetAtAwake = target; }
};

// The strict counterpart of Linked: a target left out is reported as "missing", and an empty one
// as "names no object", where Linked accepts both.
struct Needy : Script {
    SceneObject* target = nullptr;
    void configure(const Fields& fields) override { fields.requireObject("target", target); }
};

// The strings are what a scene's "type" is matched against. "Missing" is left unregistered, since
// one fault case depends on it being unknown.
ScriptTypes tunedTypes() {
    ScriptTypes types;
    types.add<Tuned>("Tuned");
    types.add<Linked>("Linked");
    types.add<Needy>("Needy");
    return types;
}

// "UI" is needed by the canvas scene below, and "Sky" must stay out for the unknown layer case.
SortingLayers layers() { return SortingLayers{{"Default", "UI"}}; }

// Puts the text inside the objects array as it is, so it may hold several objects separated by
// commas. The first of them is objects[0] in the expected field paths.
std::string sceneWith(const std::string& object) { return R"({"index": 1, "objects": [)" + object + "]}"; }

// Each case holds one fault, so the reported field can be compared exactly. The message is matched
// as a part of what(), which leaves the rest of the wording free.
TEST(SceneLoader, FaultsNameTheFileAndTheField) {
    struct Case {
        std::string object, field, message;
    };
    // Indexes in a field path count from 0 at each level. With key times 1 and then 0.5 the second
    // key is the one that goes back, so the fault is at keys[1].t. Likewise "b" is found and "b/d"
    // is not, which gives parts[1].
    const std::vector<Case> cases = {
        {R"({"position": [1, 2]})", "objects[0]", "an object needs a name"},
        {R"({"name": "a", "positon": [1, 2]})", "objects[0].positon", "unknown field"},
        {R"({"name": "a", "position": [1]})", "objects[0].position", "expected [x, y]"},
        {R"({"name": "a", "sprite": {"color": "red"}})", "objects[0].sprite.color", "expected \"#RRGGBB\""},
        {R"({"name": "a", "sprite": {"layer": "Sky"}})", "objects[0].sprite.layer", "no sorting layer \"Sky\""},
        {R"({"name": "a", "children": [{"name": "b", "collider": {"shape": "star"}}]})",
         "objects[0].children[0].collider.shape", "expected \"circle\", \"box\" or \"wedge\""},
        {R"({"name": "a", "collider": {"shape": "wedge", "arc": 270}})", "objects[0].collider.arc",
         "an arc is above 0 and at most 180 degrees"},
        {R"({"name": "a", "collider": {"bounciness": 1.5}})", "objects[0].collider.bounciness",
         "a bounciness is from 0 to 1"},
        {R"({"name": "a", "scripts": [{"type": "Missing"}]})", "objects[0].scripts[0].type",
         "no script type \"Missing\""},
        {R"({"name": "a", "scripts": [{"type": "Tuned", "typeActor": 7}]})", "objects[0].scripts[0].typeActor",
         "expected 0 to 4"},
        {R"({"name": "a", "scripts": [{"type": "Tuned", "typeActor": "one"}]})", "objects[0].scripts[0].typeActor",
         "wrong type"},
        {R"({"name": "a", "model": "Level Chief"})", "objects[0].model", "starts with \"Model \""},
        {R"({"name": "a", "children": [{"name": "b", "scripts": [{"type": "Linked", "target": "c"}]}, {"name": "c"}]})",
         "objects[0].children[0].scripts[0].target", "no object \"c\" below \"b\""},
        {R"({"name": "a", "children": [{"name": "b"}], "scripts": [{"type": "Linked", "parts": ["b", "b/d"]}]})",
         "objects[0].scripts[0].parts[1]", "no object \"b/d\" below \"a\""},
        {R"({"name": "a", "scripts": [{"type": "Linked", "target": 3}]})", "objects[0].scripts[0].target",
         "wrong type"},
        {R"({"name": "a", "scripts": [{"type": "Needy"}]})", "objects[0].scripts[0].target", "missing"},
        {R"({"name": "a", "scripts": [{"type": "Needy", "target": ""}]})", "objects[0].scripts[0].target",
         "names no object"},
        {R"({"name": "a", "prefab": "Model Nothing"})", "objects[0].prefab", "no prefab \"Model Nothing\""},
        {R"({"name": "a", "animator": {"default": "idle"}})", "objects[0].animator.default", "no clip \"idle\""},
        {R"({"name": "a", "animator": {"clips": [{"name": "c", "tracks": [{"path": "Nope", "property": "alpha", "keys": []}]}]}})",
         "objects[0].animator.clips[0].tracks[0].path", "no child \"Nope\""},
        {R"({"name": "a", "animator": {"clips": [{"name": "c", "tracks": [{"property": "alpha",
            "keys": [{"t": 1, "value": 0}, {"t": 0.5, "value": 1}]}]}]}})",
         "objects[0].animator.clips[0].tracks[0].keys[1].t", "keys go forward in time"},
        {R"({"name": "a/b"})", "objects[0].name", "no '/'"},
        {R"({"name": "a", "text": {"autoSize": 1}})", "objects[0].text.autoSize", "true or false"},
        {R"({"name": "a", "text": {"autoSize": true, "minFontSize": -4}})", "objects[0].text.minFontSize", "0 or more"},
    };
    const ScriptTypes types = tunedTypes();
    TempFolder folder;
    for (const Case& c : cases) {
        // The same file name serves every case; the text on disk is the current case by the time
        // loadScene reads it.
        const std::string file = folder.write("scene.json", sceneWith(c.object));
        try {
            loadScene(file, types, layers());
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and goes on,
            // so one bad case does not hide those after it.
            ADD_FAILURE() << "loaded: " << c.object;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.field(), c.field) << c.object;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SceneLoader, MissingAndMalformedFilesNameTheFile) {
    TempFolder folder;
    // No types are registered, as none of these files has a script.
    const ScriptTypes types;
    try {
        loadScene((folder.path / "none.json").string(), types, layers());
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("none.json: cannot be read"), std::string::npos);
    }
    // The JSON ends inside the array, so it cannot be parsed. The check is on the exception type
    // alone: a parser error of another type must not get out.
    const std::string bad = folder.write("bad.json", R"({"objects": [)");
    EXPECT_THROW(loadScene(bad, types, layers()), AssetError);
    const std::string twice = folder.write("prefabs/a.json", R"({"id": "Model A", "object": {"name": "a"}})");
    // Both files claim the id "Model A". The fault is expected in b.json, so the test relies on
    // a.json being taken first; a plain directory listing promises no such order.
    folder.write("prefabs/b.json", R"({"id": "Model A", "object": {"name": "b"}})");
    try {
        loadPrefabs((folder.path / "prefabs").string(), types, layers());
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.field(), "id");
        EXPECT_NE(e.file().find("b.json"), std::string::npos);
    }
}

// Follows one scene from JSON to a live script, with values that differ between parent and child
// or between prefab and instance, so that a value taken from the wrong place shows.
TEST(SceneLoader, ReadsComponentsInheritedSortingPrefabInstancesAndImages) {
    TempFolder folder;
    const ScriptTypes types = tunedTypes();
    folder.write("prefabs/building.json", R"({"id": "Model Building", "object": {"name": "Building",
        "collider": {"shape": "box", "size": [200, 150], "trigger": true},
        "scripts": [{"type": "Tuned", "typeActor": 1}]}})");
    const PrefabLibrary prefabs = loadPrefabs((folder.path / "prefabs").string(), types, layers());
    // Canvas sets layer "UI" and order 3. Bar gives its own order 5 and no layer, Label gives
    // neither, so Bar should end with UI and 5 and Label with order 3.
    const std::string file = folder.write("scene.json", sceneWith(R"(
        {"name": "Canvas", "sorting": {"layer": "UI", "order": 3},
         "children": [{"name": "Bar", "image": {"sprite": "bar", "fill": 0.25, "order": 5}},
                      {"name": "Label", "text": {"text": "<size=70%>x", "align": "left"}},
                      {"name": "Fit", "text": {"text": "x", "autoSize": true, "minFontSize": 18}}]},
        {"name": "Zone1", "prefab": "Model Building", "position": [100, 200]})"));
    const SceneAsset asset = loadScene(file, types, layers(), &prefabs);
    // An ASSERT, because the lines below index both objects and would read past the end if one
    // were absent.
    ASSERT_EQ(asset.objects.size(), 2u);
    const SceneObject& bar = *asset.objects[0]->find("Bar");
    EXPECT_EQ(bar.image->sorting.layer, "UI");
    EXPECT_EQ(bar.image->sorting.order, 5);
    EXPECT_FLOAT_EQ(bar.image->fillAmount, 0.25f);
    EXPECT_EQ(asset.objects[0]->find("Label")->text->sorting.order, 3);
    EXPECT_EQ(asset.objects[0]->find("Label")->text->align, TextAlign::Left);
    EXPECT_FALSE(asset.objects[0]->find("Label")->text->autoSize);
    EXPECT_TRUE(asset.objects[0]->find("Fit")->text->autoSize);
    EXPECT_FLOAT_EQ(asset.objects[0]->find("Fit")->text->minFontSize, 18);
    const SceneObject& zone = *asset.objects[1];
    // The instance's own name replaces the prefab's "Building", while the collider and the script
    // come from the prefab.
    EXPECT_EQ(zone.name, "Zone1");
    EXPECT_EQ(zone.collider->shape, Collider::Shape::Box);
    EXPECT_EQ(zone.scriptSpecs.at(0).fields->at("typeActor"), 1);
    // Bar's sprite is the one image named in the scene. It is listed with the field it came from,
    // so that a later fault about the image can still point into the scene file.
    ASSERT_EQ(asset.images.size(), 1u);
    EXPECT_EQ(asset.images[0].name, "bar");
    EXPECT_EQ(asset.images[0].field, "objects[0].children[0].image.sprite");

    Scene scene(types, layers(), &prefabs);
    scene.load(asset);
    // The 1 was written in the prefab, carried in the script spec and read by configure on the
    // live copy.
    EXPECT_EQ(scene.find("Zone1")->script<Tuned>()->typeActor, 1);
}

TEST(SceneLoader, ObjectFieldsPointIntoEachLiveCopyBeforeAwake) {
    TempFolder folder;
    const ScriptTypes types = tunedTypes();
    // The three parts cover the special paths: "" gives a null entry that keeps its place in the
    // list, "." gives the object that owns the script, and "Box" gives a child.
    folder.write("prefabs/panel.json", R"({"id": "Model Panel", "object": {"name": "Panel",
        "scripts": [{"type": "Linked", "target": "Box/Label", "parts": ["", ".", "Box"], "needed": "Box"}],
        "children": [{"name": "Box", "children": [{"name": "Label"}]}]}})");
    const PrefabLibrary prefabs = loadPrefabs((folder.path / "prefabs").string(), types, layers());
    Scene scene(types, layers(), &prefabs);
    // Two unpooled spawns give two live copies. Pointers left aimed at the prefab or at the other
    // copy would fail the comparisons with panel->find.
    SceneObject* first = scene.spawn("Model Panel", {}, false);
    SceneObject* second = scene.spawn("Model Panel", {}, false);
    for (SceneObject* panel : {first, second}) {
        const Linked& linked = *panel->script<Linked>();
        EXPECT_EQ(linked.targetAtAwake, panel->find("Box/Label"));
        EXPECT_EQ(linked.needed, panel->find("Box"));
        EXPECT_EQ(linked.parts, (std::vector<SceneObject*>{nullptr, panel, panel->find("Box")}));
    }

    // A prototype made by code is held to the same paths when it goes live.
    SceneObject prototype("Made");
    prototype.origin = "code: Made";
    // Built in code, so no loader has checked the path "Gone". The last string is the field
    // prefix: the fault comes out as "scripts[0].target".
    prototype.scriptSpecs.push_back({"Linked", {{"target", "Gone"}}, "scripts[0]"});
    try {
        scene.instantiate(prototype);
        ADD_FAILURE() << "instantiated";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.field(), "scripts[0].target");
        EXPECT_NE(std::string(e.what()).find("no object \"Gone\" below \"Made\""), std::string::npos) << e.what();
    }
}

// A name is one plain part of a path, placed between the folder and the extension. Anything that
// could point elsewhere throws instead of being cleaned up.
TEST(Resources, NamesThatLeaveTheirFolderAreRefused) {
    const Resources resources("/assets");
    EXPECT_EQ(resources.file("data", "DataGame", ".json"), "/assets/data/DataGame.json");
    // In turn: no name, the parent folder, a climb out of the folder, an absolute path, and a
    // backslash, which separates folders on Windows.
    for (const char* name : {"", "..", "../settings", "/etc/passwd", "a\\b"})
        EXPECT_THROW(resources.file("data", name, ".json"), AssetError) << name;
}

} // namespace
