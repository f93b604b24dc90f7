/*
 * Takes the program from its command line to its exit code. Options are parsed first and the log
 * is set up from them; a transfer request then ends the run before a script, window or sound is
 * touched. Otherwise the script is loaded, the frame target and audio are opened, and the runner's
 * result becomes the exit code.
 */
#include "app/AudioOutput.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "app/Transfer.h"
#include "platform/files/Log.h"
#include "platform/present/AssetPaths.h"
#include "platform/present/FrameTarget.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        // Without options, exit code 0 marks a message that is a normal answer, so it goes to
        // stdout; other codes send it to stderr.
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
    std::unique_ptr<present::FrameTarget> target =
        options.headless ? present::openHeadless({}, error) : present::openWindow({}, error);
    if (!target) {
        std::fprintf(stderr, "turf-tycoon: %s\n", error.c_str());
        return 1;
    }
    // Declared before the game, which gets a pointer to it, so it is destroyed after the game.
    app::AudioOutput audio(present::assetDir() + "/sounds", options.headless);
    try {
        app::Game game(options, &audio);
        return app::Runner(game, *target, options, std::move(script), !options.headless).run();
    } catch (const app::GameError& e) {
        std::fprintf(stderr, "turf-tycoon: %s\n", e.what());
        return 1;
    }
}
