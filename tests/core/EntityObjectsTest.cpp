/*
 * Checks the tie between scene objects and their entities: an object with the actor script gets an
 * entity when its scene loads or its prefab is spawned, a model template may build that entity,
 * and ending one side ends the other or sends a pooled object back. The world and Level::scene are
 * global, so the fixture points them at its own scene and empties them after each test.
 */
#include "core/EntityObjects.h"
#include "core/ActorMono.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/Model.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Left on an entity by the test template: a count of 1 means it was built once, a null record that
// no template ran.
struct Built {
    int count = 0;
};

// A scene whose objects carry the plain actor, as level data does.
class EntityObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The static flag outlives each fixture, so Install runs once per process, on a world that
        // is cleared between tests but never replaced.
        static bool installed = false;
        if (!installed) EntityObjects::Install(GameWorld());
        installed = true;
        Level::scene = &scene;
        Model::Register("TestThing", [](ecs::Entity e) { GameWorld().add<Built>(e).count++; });
        auto coin = std::make_unique<engine::SceneObject>("Coin");
        coin->scriptSpecs.push_back({"EntityActor", nlohmann::json::object(), "scripts[0]"});
        prefabs.add("Model Coin", std::move(coin));
    }
    void TearDown() override {
        GameWorld().clear();
        // The scene dies with the fixture, and the global pointer would otherwise dangle.
        Level::scene = nullptr;
    }
    std::unique_ptr<engine::SceneObject> Actor(const std::string& name, const std::string& model = {}) {
        auto o = std::make_unique<engine::SceneObject>(name);
        o->model = model;
        o->scriptSpecs.push_back({"EntityActor", nlohmann::json::object(), "scripts[0]"});
        return o;
    }
    // Declared before the scene, which keeps its address: members are destroyed in reverse order,
    // so the library outlives its user.
    engine::PrefabLibrary prefabs;
    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}, &prefabs};
};

TEST_F(EntityObjectsTest, SceneActorsAreBoundAndBuiltByTheirTemplate) {
    engine::SceneAsset asset;
    // "Model Test Thing" has to reach the template registered as "TestThing", without the prefix
    // and the spaces.
    asset.objects.push_back(Actor("Thing", "Model Test Thing"));
    asset.objects.push_back(Actor("Plain"));
    scene.load(asset);
    engine::SceneObject* thing = scene.findByName("Thing");
    ecs::Entity e = EntityObjects::EntityOf(*thing);
    ASSERT_TRUE(GameWorld().exists(e));
    EXPECT_EQ(EntityObjects::Object(e), thing);
    EXPECT_EQ(thing->script<ActorMono>()->entity(), e);
    EXPECT_EQ(GameWorld().get<Built>(e)->count, 1);
    ecs::Entity plain = EntityObjects::EntityOf(*scene.findByName("Plain"));
    EXPECT_TRUE(GameWorld().exists(plain));
    EXPECT_EQ(GameWorld().get<Built>(plain), nullptr);
}

TEST_F(EntityObjectsTest, ReleasingEitherSideEndsTheOther) {
    engine::SceneAsset asset;
    asset.objects.push_back(Actor("A"));
    asset.objects.push_back(Actor("B"));
    scene.load(asset);
    engine::SceneObject* a = scene.findByName("A");
    ecs::Entity ea = EntityObjects::EntityOf(*a);
    GameWorld().release(ea);
    // The object is still read after its entity is gone: release marks it destroyed but does not
    // free it at once.
    EXPECT_TRUE(a->destroyed());
    EXPECT_EQ(EntityObjects::Object(ea), nullptr);

    engine::SceneObject* b = scene.findByName("B");
    ecs::Entity eb = EntityObjects::EntityOf(*b);
    scene.destroy(*b);
    EXPECT_FALSE(GameWorld().exists(eb));
}

TEST_F(EntityObjectsTest, PooledSpawnGetsAFreshEntityEachTimeItLeavesThePool) {
    ecs::Entity first = EntityObjects::Spawn("Model Coin", {10, 20}, true, "TestThing");
    engine::SceneObject* object = EntityObjects::Object(first);
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->position().x, 10);
    EXPECT_EQ(GameWorld().get<Built>(first)->count, 1);

    GameWorld().release(first);
    EXPECT_FALSE(object->activeSelf()); // back in its pool, not destroyed
    EXPECT_FALSE(object->destroyed());
    GameWorld().structuralPass();

    ecs::Entity second = EntityObjects::Spawn("Model Coin", {0, 0}, true, "TestThing");
    EXPECT_NE(second, first);
    // The object is reused while the entity is new, so only the entity handle tells one life from
    // the next.
    EXPECT_EQ(EntityObjects::Object(second), object);
    EXPECT_EQ(GameWorld().get<Built>(second)->count, 1); // a fresh record, built once
    EXPECT_TRUE(EntityObjects::Spawn("No Such Thing", {0, 0}, false).isNone());
}

} // namespace
