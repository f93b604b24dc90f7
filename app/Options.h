#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// How simulated adverts end, fixed from the command line for tests.
enum class AdsOutcome { Simulated, Watched, Closed, Unavailable };
// How the simulated social network answers sign-ins and shares, fixed likewise.
enum class SocialAnswer { Simulated, SignedIn, Cancelled, Error, PostId };

// Everything the command line can set. Defaults are what a player gets with no arguments.
struct Options {
    std::string dataDir; // empty: the platform's persistent data folder
    bool headless = false;
    double dt = 1.0 / 60.0; // fixed frame delta of the headless runner
    std::optional<double> seconds;
    std::string scriptFile;
    std::optional<uint32_t> seed;
    std::optional<std::string> now; // local device time at start, "YYYY-MM-DDTHH:MM:SS"
    AdsOutcome ads = AdsOutcome::Simulated;
    SocialAnswer social = SocialAnswer::Simulated;
    std::string language; // empty: the device's language
    std::string dumpFile;
    std::string screenshotFile;
    bool dev = false;       // developer keys
    bool verbose = false;   // debug lines on the console too
    std::string exportFile; // write the saved game there as a save line, and exit
    std::string importFile; // make the save line there the game, and exit
    std::string bot;        // empty, "eager" or "casual": a simulated player plays
    std::string reportDir;  // with a bot: the balance report goes here
};

// Result of reading the command line: either options to run with, or an exit code and the text
// to print (help on stdout with code 0, an error on stderr with code 2).
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

ParseResult ParseOptions(int argc, const char* const* argv);

} // namespace app
