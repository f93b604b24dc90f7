#pragma once

#include "characters/animation/ProcessorAnimator.h"
#include "characters/animation/collectAnim.h"
#include "core/ActorMono.h"
#include "core/Chief.h"
#include "core/EntityObjects.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/ScriptTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

// A level with this folder's shipped prefabs (only these, so prefabs of other subsystems do not
// need their script types here), a Chief in normal play, fresh game data, the sprite sequences
// and the animator processor.
class TemplatesFixture : public ::testing::Test {
protected:
    static std::string SourceDir() {
        const char* dir = std::getenv("TT_SOURCE_DIR");
        return dir ? dir : ".";
    }
    // Each suite loads the prefab files it needs, by file name.
    static void LoadPrefabs(std::initializer_list<const char*> files) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("tt-characters-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (const char* name : files)
            fs::copy_file(SourceDir() + "/assets/prefabs/" + name + ".json", folder / (std::string(name) + ".json"),
                          fs::copy_options::overwrite_existing);
        layers() = engine::loadSortingLayers(SourceDir() + "/assets/scenes/sorting-layers.json");
        prefabs() = engine::loadPrefabs(folder.string(), engine::ScriptTypes::shared(), layers());
        fs::remove_all(folder);
        static const bool installed = (EntityObjects::Install(GameWorld()), true);
        (void)installed;
    }
    static engine::SortingLayers& layers() {
        static engine::SortingLayers l;
        return l;
    }
    static engine::PrefabLibrary& prefabs() {
        static engine::PrefabLibrary p;
        return p;
    }

    void SetUp() override {
        GameWorld().clear();
        Level::scene = &scene;
        DataGame::Use = std::make_unique<DataGame>();
        DataRegion::Use = std::make_unique<DataRegion>();
        chief.Setup(w.create());
        chief.keyStateGame = 203;
        collectAnim::setup();
        w.addProcessor<ProcessorAnimator>(w);
    }
    void TearDown() override {
        chief.Release();
        GameWorld().clear();
        Level::scene = nullptr;
        DataGame::Use.reset();
        DataRegion::Use.reset();
    }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) loop.RunFrame(dt);
    }
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    // A scene object of the level made from one of the prefabs (as the level scene places it).
    engine::SceneObject& Place(const std::string& id) { return scene.instantiate(*prefabs().find(id)); }
    ecs::Entity EntityOf(const engine::SceneObject& o) { return EntityObjects::EntityOf(o); }

    ecs::World& w = GameWorld();
    engine::Scene scene{engine::ScriptTypes::shared(), layers(), &prefabs()};
    FrameLoop loop{GameWorld()};
    Chief chief;
};
