/*
 * Shared helpers for the engine tests: a script that logs its calls, a builder for objects
 * carrying it, a temporary folder and the path of the source tree. Recorder scripts write to one
 * journal for the whole process, so a test that compares it must clear it first. An object names
 * its script by text, which needs a scene whose types have that name registered, as
 * recorderTypes() does.
 */
#pragma once

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"
#include "platform/engine/ScriptTypes.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// Every lifecycle and trigger call of Recorder scripts, as "<object>:<call>[:<other>]".
inline std::vector<std::string>& journal() {
    // The function is inline, so the files including this header share this one list.
    static std::vector<std::string> lines;
    return lines;
}

// Trigger lines end with the other object's tag, not its name, as in "finger:enter:Building".
struct Recorder : Script {
    void awake() override { journal().push_back(object().name + ":awake"); }
    void setup() override { journal().push_back(object().name + ":setup"); }
    void onEnable() override { journal().push_back(object().name + ":enable"); }
    void onDisable() override { journal().push_back(object().name + ":disable"); }
    void onDestroy() override { journal().push_back(object().name + ":destroy"); }
    void onTriggerEnter(SceneObject& other) override { journal().push_back(object().name + ":enter:" + other.tag); }
    void onTriggerStay(SceneObject& other) override { journal().push_back(object().name + ":stay:" + other.tag); }
    void onTriggerExit(SceneObject& other) override { journal().push_back(object().name + ":exit:" + other.tag); }
};

inline ScriptTypes recorderTypes() {
    ScriptTypes types;
    // Must match the name object() puts into scriptSpecs.
    types.add<Recorder>("Recorder");
    return types;
}

// Pass false for recorded to keep an object's calls out of the journal.
inline std::unique_ptr<SceneObject> object(const std::string& name, bool recorded = true) {
    auto o = std::make_unique<SceneObject>(name);
    if (recorded) o->scriptSpecs.push_back({"Recorder", nlohmann::json::object(), "scripts[0]"});
    return o;
}

// A fresh folder under the system's temporary folder, removed with the fixture.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // The process id keeps test programs running side by side apart, the counter the folders
        // within one program.
        path = std::filesystem::temp_directory_path() /
               ("tt-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const {
        const auto file = path / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(file) << text;
        return file.string();
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
};

// Falls back to the current folder, which then has to be the root of the source tree.
inline std::string sourceDir() {
    const char* dir = std::getenv("TT_SOURCE_DIR");
    return dir ? dir : ".";
}

} // namespace engine::testing
