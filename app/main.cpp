/*
 * Turns the command line into one run and its exit code. An export or import is finished before
 * any frame target or game exists. Otherwise the script is loaded, then the target and audio are
 * made, then the game on that audio and the runner on game and target. The frame loop drives the
 * runner through two callbacks, one for each frame and one for the end.
 */
#include "app/AudioOutput.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "app/Transfer.h"
#include "platform/files/Log.h"
#include "platform/present/AssetPaths.h"
#include "platform/present/FrameLoop.h"
#include "platform/present/FrameTarget.h"

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        // Having no options need not be an error: with exit code 0 the message goes to stdout,
        // otherwise to stderr.
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;
    files::Log::Use = std::make_unique<files::Log>(options.verbose);
    if (!options.exportFile.empty() || !options.importFile.empty()) return app::RunTransfer(options);
    // Everything the player gave is checked before the data folder is touched.
    app::Script script;
    if (!options.scriptFile.empty()) {
        app::ScriptParse loaded = app::LoadScript(options.scriptFile);
        if (!loaded.error.empty()) {
            std::fprintf(stderr, "turf-tycoon: %s\n", loaded.error.c_str());
            return 2;
        }
        script = std::move(loaded.script);
    }

    std::string error;
    std::shared_ptr<present::FrameTarget> target =
        options.headless ? present::openHeadless({}, error) : present::openWindow({}, error);
    if (!target) {
        std::fprintf(stderr, "turf-tycoon: %s\n", error.c_str());
        return 1;
    }
    // Shared with the frame loop, which in the browser outlives main.
    auto audio = std::make_shared<app::AudioOutput>(present::assetDir() + "/sounds", options.headless);
    // Declared outside the try block so that the callbacks below can capture them.
    std::shared_ptr<app::Game> game;
    std::shared_ptr<app::Runner> runner;
    auto failed = [](const app::GameError& e) {
        std::fprintf(stderr, "turf-tycoon: %s\n", e.what());
        return 1;
    };
    try {
        game = std::make_shared<app::Game>(options, audio.get());
        runner = std::make_shared<app::Runner>(*game, *target, options, std::move(script), !options.headless);
        runner->start();
    } catch (const app::GameError& e) {
        return failed(e);
    }
    // Empty until a frame throws, then the exit code. It is shared because the frame callback
    // stores it and the end callback, a separate closure, reads it.
    auto stopped = std::make_shared<std::optional<int>>();
    // The game was given a bare audio pointer and the runner references to game and target, so the
    // end callback captures the owners as well to keep them alive.
    return present::RunFrames(
        [runner, stopped, failed] {
            try {
                return runner->frame();
            } catch (const app::GameError& e) {
                *stopped = failed(e);
                return false;
            }
        },
        [target, audio, game, runner, stopped, failed] {
            // After a failed frame its code is the answer, and the runner is not asked to finish.
            if (*stopped) return **stopped;
            try {
                return runner->finish();
            } catch (const app::GameError& e) {
                return failed(e);
            }
        });
}
