#pragma once

#include "characters/animation/ComponentAnimator.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/ProcessorAnimator.h"
#include "characters/animation/collectAnim.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <gtest/gtest.h>

// A live scene, the shared sequences set up and the animator processor in a fresh game world.
class AnimationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameWorld().clear();
        Level::scene = &scene;
        collectAnim::setup();
        processor = &GameWorld().addProcessor<ProcessorAnimator>(GameWorld());
    }
    void TearDown() override {
        GameWorld().clear();
        Level::scene = nullptr;
    }

    // A scene object with a sprite renderer and/or a screen image.
    engine::SceneObject& Widget(bool withSprite, bool withImage) {
        engine::SceneObject prototype("Widget");
        if (withSprite) prototype.sprite = engine::SpriteRenderer{};
        if (withImage) prototype.image = engine::ScreenImage{};
        return scene.instantiate(prototype);
    }
    // An animated entity showing on `widget`, with the shared sequences.
    ecs::Entity Animated(engine::SceneObject& widget, AnimatorGuide& guide = AnimatorGuide::Default()) {
        ecs::Entity e = w.create();
        ComponentAnimator& a = w.add<ComponentAnimator>(e);
        a.map = &collectAnim::animations_pawn_shovel.get();
        a.guide = &guide;
        ComponentRenderer& r = w.add<ComponentRenderer>(e);
        if (widget.sprite) r.sourceSr = widget.id();
        if (widget.image) r.sourceImage = widget.id();
        w.structuralPass();
        return e;
    }
    void Step(float dt) { processor->step(dt); }
    ComponentAnimator& Animator(ecs::Entity e) { return *w.get<ComponentAnimator>(e); }

    ecs::World& w = GameWorld();
    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}};
    ProcessorAnimator* processor = nullptr;
};
