/*
 * Gives movement and effect tests a world whose entities are tied to live scene objects. Actor
 * creates the object, binds an entity to it and fills the cached ComponentObject, which tests
 * compare with the object itself through ObjectOf. Level::scene points at a member, so it is valid
 * between SetUp and TearDown.
 */
#pragma once

#include <memory>
#include <string>

#include "core/EntityObjects.h"
#include "core/Level.h"
#include "core/effects/ProcessorBuffers.h"
#include "core/effects/ProcessorBuffersMove.h"
#include "core/movement/ProcessingMoveRb.h"
#include "core/movement/ProcessorMoveBezier.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "tests/core/LevelFixture.h"

// A running level with a live scene and the effect and movement processors registered in their
// table order.
class MotionFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        static bool installed = false;
        // Install is called once per process, while SetUp runs for each test.
        if (!installed) EntityObjects::Install(GameWorld());
        installed = true;
        Level::scene = &scene;
        w.addProcessor<ProcessorBuffers>();
        w.addProcessor<ProcessorBuffersMove>();
        w.addProcessor<ProcessorMoveBezier>();
        w.addProcessor<ProcessingMoveRb>();
    }
    void TearDown() override {
        // The base is torn down first, while Level::scene still points at a live scene.
        LevelFixture::TearDown();
        Level::scene = nullptr;
    }

    engine::SceneObject& Object(engine::Vec2 position = {}, const std::string& name = "Thing") {
        engine::SceneObject proto(name);
        proto.localPosition = position;
        proto.sprite.emplace();
        return scene.instantiate(proto);
    }
    // An entity bound to a new object, with its ComponentObject cached.
    ecs::Entity Actor(engine::Vec2 position = {}) {
        ecs::Entity e = EntityObjects::BindNew(Object(position));
        // The entity must already be bound, because SetCache is given just the component and the
        // entity and reads the object's transform.
        UtilsComponent::SetCache(w.add<ComponentObject>(e), e);
        return e;
    }
    // Dereferences without a check, so the entity must still be bound to an object.
    engine::SceneObject& ObjectOf(ecs::Entity e) { return *EntityObjects::Object(e); }

    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}};
};
