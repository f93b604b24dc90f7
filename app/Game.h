#pragma once

#include "app/Options.h"
#include "core/FrameLoop.h"
#include "core/StarterLevel.h"
#include "core/input/PointerInput.h"
#include "economy/DeviceClock.h"
#include "platform/engine/AddressOpener.h"
#include "platform/engine/AppLife.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameContent.h"
#include "platform/engine/Settings.h"
#include "platform/files/FolderLock.h"
#include "platform/localization/Localization.h"
#include "platform/session/Session.h"

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace engine {
class AudioSink;
class Physics;
class Scene;
} // namespace engine

class OnOffLineAutoSave_Mono;
class SaveWriter;
class KinetMobileNotifications;

namespace app {

// A start that cannot go on: a missing or malformed asset, no data folder. The message names
// what is wrong.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The running game, window or headless alike: the content, the settings, the one scene and its
// physics, the frame loop, the save object, the device clock, and the game's one localisation
// package (GameLocalization: translations, device language, the remote terms polled once a
// second, money suffixes). Main thread only; one Game at a time (the world, the registries, the
// localisation package and the data objects are shared).
//
// The settings and the address opener are handed to the widgets and services that need them;
// headless runs get an opener that only records addresses, so no run without a window opens a
// browser.
//
// start() opens the loader scene; every frame() runs the frame loop, advances animations and the
// clock, and then does a scene change that game code asked for (SceneChange), between frames.
class Game {
public:
    // Options must be valid (ValidateOptions). Loads every asset, opens the data folder and reads
    // the settings (the shipped ones overlaid by the data folder's settings.json); GameError when
    // any of them fails. `audio` may be null (silent).
    explicit Game(const Options& options, engine::AudioSink* audio = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void start();
    void frame(float unscaledDelta);

    // App life; pausing saves the game record, focus measures the absence since it.
    void pause();
    void resume();
    void focus();
    // The return from an absence: pause, the device clock moves on, resume and focus.
    void away(double seconds);
    // Quitting is a pause (which saves).
    void quit();
    bool save();

    // Where every touch of the window or of a script enters, once a frame before frame().
    PointerInput& pointer() { return *pointer_; }
    engine::Scene& scene() { return *scene_; }
    const engine::Scene& scene() const { return *scene_; }
    const engine::GameContent& content() const { return content_; }
    loc::Localization& localization();
    const engine::Settings& settings() const { return *settings_; }
    engine::AddressOpener& opener() { return *opener_; }
    // The desktop's in the window, the run's own headless.
    engine::Clipboard& clipboard() { return *clipboard_; }
    const engine::Clipboard& clipboard() const { return *clipboard_; }
    const engine::DeviceClock& clock() const { return clock_; }
    engine::AppLife& life() { return *life_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Game time since start (scaled) and frames run.
    double time() const { return time_; }
    std::int64_t frames() const { return frames_; }

private:
    void enterScene(int index, const std::function<void(float)>& progress);
    StarterLevelHooks levelHooks();
    DeviceTime deviceTime() const;
    // The data folder made again and locked again when it was removed meanwhile; GameError when
    // another game holds it now.
    void KeepDataFolder();
    // Makes the session's T (as a Made) in place of any before.
    template <class T, class Made = T, class... Args>
    T& MakeInSession(Args&&... args);

    // First made, last gone: everything the run's code keeps between frames lives here.
    SessionScope session_;
    Options options_;
    std::filesystem::path dataDir_;
    // Held for the whole run: a second game on the same data folder would tear the saves.
    std::unique_ptr<files::FolderLock> dataLock_;
    std::filesystem::path assetDir_;
    engine::GameContent content_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::Physics> physics_;
    std::unique_ptr<PointerInput> pointer_;
    FrameLoop loop_;
    engine::DeviceClock clock_;
    // Owned by the session, which the widgets and services reach them through.
    engine::Settings* settings_ = nullptr;
    engine::AddressOpener* opener_ = nullptr;
    engine::AppLife* life_ = nullptr;
    std::unique_ptr<engine::Clipboard> clipboard_;
    // Writes the saves' and the statistics' files off the frame; gone (and done) before the saver.
    std::unique_ptr<SaveWriter> writer_;
    std::unique_ptr<OnOffLineAutoSave_Mono> autoSave_;
    std::unique_ptr<KinetMobileNotifications> notifications_;
    std::mt19937 engineRandom_;
    double time_ = 0;
    double sinceRemotePoll_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace app
