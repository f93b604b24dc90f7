/*
 * Gives UI tests a scene, a frame loop and a sound sink around the shared game world. Tests build
 * a prototype with Object, AddScript and AddChild, turn it into a live object with Instantiate,
 * then advance time by frames. SetUp clears the world and publishes the scene through
 * Level::scene; TearDown undoes both, so overriding classes have to call the base versions.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "core/EntityObjects.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "platform/ecs/World.h"
#include "platform/engine/AudioSink.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <map>
#include <memory>
#include <string>

// Voices that play until stopped; every play is kept.
class RecordingSink : public engine::AudioSink {
public:
    struct Played {
        std::string clip;
        float volume, pitch;
        bool loop;
    };
    uint32_t play(const std::string& clip, float volume, float pitch, bool loop) override {
        played.push_back({clip, volume, pitch, loop});
        // Voices count up from 1, so 0 is never handed out.
        live[++last] = true;
        return last;
    }
    void stop(uint32_t voice) override { live[voice] = false; }
    bool isPlaying(uint32_t voice) const override {
        // Looked up with find, so an unknown voice reads as not playing and adds no entry.
        auto it = live.find(voice);
        return it != live.end() && it->second;
    }
    void setVolume(uint32_t voice, float volume) override { volumes[voice] = volume; }
    std::vector<Played> played;
    std::map<uint32_t, float> volumes; // changed while playing
    std::map<uint32_t, bool> live;
    uint32_t last = 0;
};

// A live level scene bound to the game world, frames of 1/60 s, and helpers that build objects
// carrying scripts as scene data does.
class UiSceneFixture : public ::testing::Test {
protected:
    // As a float this is slightly above 1/60, so 0.2 / kFrame falls just short of 12; the 1e-6 in
    // Seconds keeps that at 12 frames, not 11.
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        // Install runs on the first SetUp only, while clear runs on each one, so what it installs
        // has to outlast clear.
        static bool installed = false;
        if (!installed) EntityObjects::Install(GameWorld());
        installed = true;
        GameWorld().clear();
        Level::scene = &scene;
    }
    void TearDown() override {
        GameWorld().clear();
        Level::scene = nullptr;
    }

    static std::unique_ptr<engine::SceneObject> Object(const std::string& name) {
        auto o = std::make_unique<engine::SceneObject>(name);
        o->origin = "test:" + name;
        return o;
    }
    static engine::SceneObject& AddScript(engine::SceneObject& o, const std::string& type,
                                          nlohmann::json fields = nlohmann::json::object()) {
        // The path is numbered by the scripts already there: the first gets scripts[0], the next
        // scripts[1].
        o.scriptSpecs.push_back({type, std::move(fields), "scripts[" + std::to_string(o.scriptSpecs.size()) + "]"});
        return o;
    }
    static engine::SceneObject& AddChild(engine::SceneObject& parent, std::unique_ptr<engine::SceneObject> child) {
        return parent.addChild(std::move(child));
    }
    // The scene owns the returned object; later changes belong on it, not on the prototype.
    engine::SceneObject& Instantiate(const engine::SceneObject& prototype) { return scene.instantiate(prototype); }

    void Frame(float dt = kFrame) { loop.RunFrame(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `seconds` of frame time have passed (rounded to whole frames, down).
    void Seconds(double seconds) { Frames(int(seconds / kFrame + 1e-6)); }
    double Now() const { return GameWorld().time().time; }

    // The scene keeps pointers to prefabs and sink, so both are declared before it and destroyed
    // after it.
    engine::PrefabLibrary prefabs;
    RecordingSink sink;
    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}, &prefabs, &sink};
    FrameLoop loop{GameWorld()};
};
