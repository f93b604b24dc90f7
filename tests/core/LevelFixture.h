#pragma once

#include <gtest/gtest.h>

#include "core/Chief.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/ProcessorAI.h"

// A running level: a fresh game world, the scheduler registered and already allowed to work,
// and frames of 1/60 s.
class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameWorld().clear();
        ID::keyStateGame = 203;
        ProcessorAI::onWorkStarter = true;
        GameWorld().addProcessor<ProcessorAI>();
    }
    void TearDown() override {
        GameWorld().clear();
        ProcessorAI::onWorkStarter = false;
    }
    void Frame(float dt = 1.0f / 60) { loop.RunFrame(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    ecs::World& w = GameWorld();
    FrameLoop loop{GameWorld()};
};
