/*
 * Builds objects in code, puts them into a Scene and checks transforms, lookups, pooling and the
 * order in which scripts are called. Tests on the SceneTest fixture read the journal, a shared
 * list where recorder scripts leave entries such as "a:awake"; they clear it before a step so that
 * only that step's calls are compared. Tests that need a script or an audio sink of their own
 * build a separate Scene. Destroying happens in two stages: the callbacks and the removal from
 * lookups come at once, the memory goes at flush.
 */
#include "tests/engine/EngineFixtures.h"

#include "platform/engine/Bounds.h"
#include "platform/engine/ModelName.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

using namespace engine;
using namespace engine::testing;

namespace {

// Turning by degrees goes through sine and cosine, which are not exact in float, so positions are
// compared within this distance.
constexpr float kEps = 1e-3f;

class SceneTest : public ::testing::Test {
protected:
    // The journal lives outside the fixture, so entries of an earlier test would otherwise still
    // be in it.
    void SetUp() override { journal().clear(); }
    ScriptTypes types = recorderTypes();
    PrefabLibrary prefabs;
    // Declared last because it is built from types and a pointer to prefabs, and is destroyed
    // before them. Through the pointer it also sees prefabs that a test adds later.
    Scene scene{types, SortingLayers{}, &prefabs};
};

// The root both turns and scales, so an inverse applied in the wrong order gives a wrong local
// position and the world values no longer read back.
TEST(SceneObjectTransform, WorldPositionRotationAndScaleGoThroughTheHierarchy) {
    SceneObject root("root");
    root.localPosition = {100, 200};
    root.localRotation = 90;
    root.localScale = {2, 2};
    SceneObject& child = root.addChild(std::make_unique<SceneObject>("child"));
    child.localPosition = {10, 0};
    child.localRotation = 30;

    const Vec2 p = child.position();
    EXPECT_NEAR(p.x, 100, kEps); // (10, 0) scaled by 2 and turned a quarter to the left
    EXPECT_NEAR(p.y, 220, kEps);
    EXPECT_NEAR(child.rotation(), 120, kEps);
    EXPECT_NEAR(child.lossyScale().x, 2, kEps);

    // The offset from the root is (-50, -150); turned back by 90 degrees it is (-150, 50), and
    // divided by the scale of 2 it is (-75, 25), the local position that gives (50, 50) again.
    child.setPosition({50, 50});
    EXPECT_NEAR(child.position().x, 50, kEps);
    EXPECT_NEAR(child.position().y, 50, kEps);
    // The argument is a world angle: with the root at 90, the local one has to become -90.
    child.setRotation(0);
    EXPECT_NEAR(child.localRotation, -90, kEps);
    EXPECT_EQ(root.find("child"), &child);
    EXPECT_EQ(child.path(), "root/child");
}

// Three passes over the whole scene, parents before children and one root after the other. A setup
// can therefore count on awake having run in every object of the load, even in b, which comes
// after a.
TEST_F(SceneTest, LoadAwakensAllThenSetsUpAllThenEnablesAllInHierarchyOrder) {
    SceneAsset asset;
    auto a = object("a");
    a->addChild(object("a1"));
    asset.objects.push_back(std::move(a));
    asset.objects.push_back(object("b"));
    scene.load(asset);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "a1:awake", "b:awake", "a:setup", "a1:setup", "b:setup",
                                                   "a:enable", "a1:enable", "b:enable"}));
}

TEST_F(SceneTest, InactiveObjectsAreAwokenOnFirstActivationAndFollowTheirParents) {
    auto proto = object("parent");
    auto child = object("child");
    child->setActive(false);
    proto->addChild(std::move(child));
    // The prototype is copied, so the child has to be looked up in the live parent; the one moved
    // into proto is a different object.
    SceneObject& parent = scene.instantiate(*proto);
    SceneObject& c = *parent.find("child");
    EXPECT_FALSE(c.activeInHierarchy());
    journal().clear();

    // The child was inactive when it was instantiated, so awake and setup were held back until
    // now.
    c.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"child:awake", "child:setup", "child:enable"}));
    journal().clear();

    parent.setActive(false); // the child stays active itself but leaves the hierarchy
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(journal(), (std::vector<std::string>{"parent:disable", "child:disable"}));
    journal().clear();

    parent.setActive(false); // no change, no calls
    // Clears the child's own flag without a call. This is why only the parent is enabled below,
    // and its awake and setup do not run a second time.
    c.setActive(false);      // already out of the hierarchy: nothing to tell
    EXPECT_TRUE(journal().empty());
    parent.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"parent:enable"}));
}

// Within a frame other code may still hold a reference to a destroyed object, so reading it has to
// work until flush, even though no lookup returns it.
TEST_F(SceneTest, DestroyedObjectsLeaveLookupsAtOnceAndStayValidUntilFlush) {
    SceneObject& o = scene.instantiate(*object("gone"));
    // Copied out now, because o may not be read after the flush and the id is compared once more
    // at the end.
    const ObjectId id = o.id();
    journal().clear();
    scene.destroy(o);
    EXPECT_EQ(journal(), (std::vector<std::string>{"gone:disable", "gone:destroy"}));
    EXPECT_EQ(scene.find(id), nullptr);
    EXPECT_EQ(scene.find("gone"), nullptr);
    EXPECT_EQ(o.name, "gone"); // still allocated within the frame
    scene.flush();
    EXPECT_TRUE(scene.roots().empty());

    SceneObject& again = scene.instantiate(*object("gone"));
    EXPECT_NE(again.id(), id); // ids are never reused
}

TEST_F(SceneTest, LoadKeepsObjectsMarkedKeepOnLoadAndDropsTheRest) {
    SceneAsset first;
    auto kept = object("loader");
    kept->keepOnLoad = true;
    first.objects.push_back(std::move(kept));
    first.objects.push_back(object("starter"));
    scene.load(first);
    SceneAsset second;
    second.index = 1;
    second.objects.push_back(object("level"));
    // The second load clears out the first scene's objects except "loader", and the scene takes
    // over the index 1 of the new asset.
    scene.load(second);
    EXPECT_NE(scene.find("loader"), nullptr);
    EXPECT_EQ(scene.find("starter"), nullptr);
    EXPECT_NE(scene.find("level"), nullptr);
    EXPECT_EQ(scene.index(), 1);
}

TEST_F(SceneTest, PooledSpawnsReuseReleasedObjectsWithoutNewAwake) {
    auto coin = object("coin");
    coin->setActive(false); // spawning shows a prefab whatever its stored flag
    prefabs.add("Model Coin", std::move(coin));

    SceneObject* first = scene.spawn("Model Coin", {10, 20}, true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_NEAR(first->position().x, 10, kEps);
    // A pooled object is switched off and not destroyed, so its id still finds it.
    scene.release(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(scene.find(first->id()), first); // kept in its pool
    journal().clear();

    SceneObject* second = scene.spawn("Model Coin", {30, 40}, true);
    EXPECT_EQ(second, first);
    EXPECT_NEAR(second->position().y, 40, kEps);
    // Only enable runs on reuse. A pooled script that has to start afresh must reset itself there,
    // as awake and setup are not repeated.
    EXPECT_EQ(journal(), (std::vector<std::string>{"coin:enable"}));

    SceneObject* third = scene.spawn("Model Coin", {0, 0}, true); // the pool is empty: a new one
    EXPECT_NE(third, first);
    SceneObject* bare = scene.spawn("Model Coin", {0, 0}, false);
    const ObjectId bareId = bare->id();
    scene.release(*bare); // not pooled: destroyed
    EXPECT_EQ(scene.find(bareId), nullptr);
    // An unknown prefab name gives null from spawn, so a caller has to check the result.
    EXPECT_EQ(scene.spawn("Model Nothing", {0, 0}, false), nullptr);
}

TEST_F(SceneTest, QueriesFindActiveObjectsByNameTagAndPath) {
    auto ui = object("UI", false);
    auto button = object("Shop", false);
    button->tag = "Button";
    ui->addChild(std::move(button));
    auto hidden = object("Hidden", false);
    hidden->tag = "Button";
    hidden->setActive(false);
    ui->addChild(std::move(hidden));
    scene.instantiate(*ui);
    // Two objects carry the tag, but Hidden is inactive and is not counted.
    EXPECT_EQ(scene.findWithTag("Button").size(), 1u);
    EXPECT_NE(scene.find("UI/Shop"), nullptr);
    EXPECT_EQ(scene.findByName("Hidden"), nullptr);
    // Passing false lifts the limit to active objects.
    EXPECT_NE(scene.findByName("Hidden", false), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    auto holder = object("holder");
    holder->localPosition = {100, 100};
    holder->localScale = {2, 2};
    holder->setActive(false);
    SceneObject& h = scene.instantiate(*holder);
    auto coin = object("coin");
    coin->localPosition = {300, 500};
    SceneObject& c = scene.instantiate(*coin);
    journal().clear();

    // Keeping the world pose means new local values: (300, 500) under a holder at (100, 100) with
    // scale 2 becomes (100, 200) with a local scale of 0.5. The holder is inactive, so the coin is
    // disabled on joining.
    scene.setParent(c, &h, true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"coin:disable"}));
    EXPECT_NEAR(c.position().x, 300, kEps);
    EXPECT_NEAR(c.position().y, 500, kEps);
    EXPECT_NEAR(c.lossyScale().x, 1, kEps);
    EXPECT_EQ(scene.find("holder/coin"), &c);
    // Accepting this would make a loop of parents with no root, and a walk up to the root would
    // never end.
    scene.setParent(h, &c, true); // into its own child: refused
    EXPECT_EQ(h.parent(), nullptr);
    // With false the local (100, 200) is kept and becomes the world position. The coin's own flag
    // was never cleared, so it is active again as soon as it leaves the holder.
    scene.setParent(c, nullptr, false);
    EXPECT_NEAR(c.localPosition.x, 100, kEps); // the local values stay
    EXPECT_TRUE(c.activeInHierarchy());
}

// Records calls in place of making sound. A voice number is the count of plays so far, so the
// first is 1, and a voice counts as playing until it has been stopped.
struct FakeSink : AudioSink {
    uint32_t play(const std::string& clip, float, float, bool) override {
        playing.push_back(clip);
        return static_cast<uint32_t>(playing.size());
    }
    void stop(uint32_t voice) override { stopped.push_back(voice); }
    bool isPlaying(uint32_t voice) const override {
        return std::find(stopped.begin(), stopped.end(), voice) == stopped.end();
    }
    void setVolume(uint32_t, float) override {}
    std::vector<std::string> playing;
    std::vector<uint32_t> stopped;
};

TEST(SceneAudio, SourcesPlayOnAwakeWhenEnabledAndStopWhenDisabled) {
    ScriptTypes types;
    FakeSink sink;
    Scene scene(types, SortingLayers{}, nullptr, &sink);
    SceneObject proto("music");
    proto.audio = AudioSource{};
    proto.audio->clip = "sound_poster";
    proto.audio->playOnAwake = true;
    SceneObject& o = scene.instantiate(proto);
    EXPECT_EQ(sink.playing, (std::vector<std::string>{"sound_poster"}));
    EXPECT_TRUE(o.audio->isPlaying());
    // Disabling has to stop the voice that play returned, here 1, or the sound would go on without
    // its object.
    o.setActive(false);
    EXPECT_FALSE(o.audio->isPlaying());
    EXPECT_EQ(sink.stopped, (std::vector<uint32_t>{1}));

    Scene silent(types, SortingLayers{});
    EXPECT_FALSE(silent.instantiate(proto).audio->isPlaying()); // no sink: nothing sounds
}

// The size 100 by 50 scaled by (2, 1) is 200 by 50, and a quarter turn makes it 50 by 200. Extents
// are half of that, 25 and 100, so x runs from -15 to 35: 30 is inside and 40 is not.
TEST(Bounds, SpriteBoundsFollowScaleAndRotation) {
    SceneObject o("sprite");
    o.localPosition = {10, 20};
    o.localScale = {2, 1};
    o.localRotation = 90;
    o.sprite = SpriteRenderer{};
    o.sprite->size = {100, 50};
    const Bounds b = spriteBounds(o);
    EXPECT_NEAR(b.centre.x, 10, kEps);
    EXPECT_NEAR(b.extents.x, 25, kEps); // turned a quarter: width and height swap
    EXPECT_NEAR(b.extents.y, 100, kEps);
    EXPECT_TRUE(b.contains({30, 110}));
    EXPECT_FALSE(b.contains({40, 20}));
}

// Switches itself off from inside its second update, so the scene must cope with a registration
// that ends while updates are running.
struct Ticker : Script {
    int ticks = 0;
    void setup() override { enableUpdate(true); }
    void update(float) override {
        if (++ticks == 2) enableUpdate(false);
    }
};

TEST(SceneUpdate, RegisteredUpdatesRunForActiveObjectsUntilSwitchedOff) {
    ScriptTypes types;
    types.add<Ticker>("Ticker");
    Scene scene(types, SortingLayers{});
    SceneObject proto("ticker");
    proto.scriptSpecs.push_back({"Ticker", nlohmann::json::object(), "scripts[0]"});
    SceneObject& o = scene.instantiate(proto);
    auto* ticker = o.script<Ticker>();
    o.setActive(false);
    // setup has already registered the script, yet an inactive object gets no update. The
    // registration outlasts the disabling, since nothing registers it again after setActive(true).
    scene.update(0.1f);
    EXPECT_EQ(ticker->ticks, 0);
    o.setActive(true);
    // Four updates are offered and two are taken, which shows that the switch-off holds.
    for (int i = 0; i < 4; ++i) scene.update(0.1f);
    EXPECT_EQ(ticker->ticks, 2);
}

TEST(ModelName, TheTemplateRoutineIsTheNameAfterItsFirstFiveCharactersWithoutBlanks) {
    // Dropping five characters leaves " Model Coin", and without blanks that is "ModelCoin". The
    // second "Model" is part of the name and stays.
    EXPECT_EQ(modelRoutineName("Model Model Coin"), "ModelCoin");
    EXPECT_EQ(modelRoutineName("Model Helicopter Set"), "HelicopterSet");
    EXPECT_EQ(modelRoutineName("Model Level Chief"), "LevelChief");
    EXPECT_TRUE(isModelAssetName("Model Camera Main"));
    EXPECT_FALSE(isModelAssetName("Camera Main"));
}

} // namespace

namespace {

// Destroys its own object again from inside the destroy callbacks, as a script bound to an
// entity does when the entity's release releases the object.
struct SelfDestroyer : Script {
    // Counted before the nested call, so a destroy that ran the callbacks again would show as a
    // higher count or an endless recursion.
    void onDestroy() override {
        ++destroyCalls;
        scene().destroy(object());
    }
    // Static, so the test can read the count without holding a pointer to the script.
    static inline int destroyCalls = 0;
};

TEST(SceneDestroy, ADestroyAskedForAgainFromItsCallbacksHappensOnce) {
    ScriptTypes types;
    types.add<SelfDestroyer>("SelfDestroyer");
    Scene scene{types, SortingLayers{}};
    SceneAsset asset;
    auto o = std::make_unique<SceneObject>("o");
    o->scriptSpecs.push_back({"SelfDestroyer", nlohmann::json::object(), "scripts[0]"});
    asset.objects.push_back(std::move(o));
    scene.load(asset);
    SceneObject* object = scene.findByName("o");
    // The nested destroy arrives while this one is still running its callbacks and has to return
    // without effect; otherwise the object would be queued twice for freeing.
    scene.destroy(*object);
    EXPECT_EQ(SelfDestroyer::destroyCalls, 1);
    EXPECT_EQ(scene.findByName("o"), nullptr);
    scene.flush(); // the object is freed once (AddressSanitizer catches a second time)
}

} // namespace
