#include "app/Options.h"
#include "app/Script.h"

#include <cstdio>

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;
    if (!options.scriptFile.empty()) {
        app::ScriptParse script = app::LoadScript(options.scriptFile);
        if (!script.error.empty()) {
            std::fprintf(stderr, "turf-tycoon: %s\n", script.error.c_str());
            return 2;
        }
    }
    std::puts("turf-tycoon: the window is not built yet; running the headless frame loop.");
    return 0;
}
