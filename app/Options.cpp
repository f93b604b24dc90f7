/*
 * Turns the argument vector into either a filled Options or an exit code with the text to print.
 * The Check functions run while CLI11 parses; they follow its convention that an empty string
 * accepts the value and anything else is the reason for refusing it. Options given as words, or
 * whose absence matters, land in locals first and move into the Options once the parse and the
 * tests across several options have passed. result.options is set just before the last return, so
 * an earlier return leaves it empty.
 */
#include "app/Options.h"

#include "platform/localization/DeviceLanguage.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <regex>
#include <sstream>

namespace app {

namespace {

// Accepts exactly YYYY-MM-DDTHH:MM:SS with fields in range (Feb 30 and the like are refused).
std::string CheckLocalTime(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    // get_time takes fields without leading zeros, so the length test is what insists on them:
    // 2024-1-5T01:02:03 parses to its end but has 17 characters, not 19.
    if (in.fail() || in.peek() != EOF || text.size() != 19) return "expected YYYY-MM-DDTHH:MM:SS, got " + text;
    std::tm check = tm;
    // With -1 mktime works out for itself whether daylight saving applies; a fixed 0 could move a
    // summer time by an hour, and near midnight into another day.
    check.tm_isdst = -1;
    // mktime rewrites a day that does not exist to the one it runs over into: 2023-02-30 comes
    // back as March 2, which no longer matches the fields read.
    if (std::mktime(&check) == -1 || check.tm_mday != tm.tm_mday || check.tm_mon != tm.tm_mon)
        return "no such date: " + text;
    return {};
}

// A finite number of seconds, 0 or more (nan and inf would never end a headless run).
std::string CheckSeconds(const std::string& text) {
    double value = 0;
    // nan < 0 is false, so the sign test alone would let nan through.
    if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value < 0)
        return "expected a number of seconds, 0 or more, got " + text;
    return {};
}

// A language of the device table by name (any case), or a POSIX locale ("ru_RU.UTF-8", "de",
// "C"). The locale reader takes anything unreadable for English, so a typo is caught here.
std::string CheckLanguage(const std::string& text) {
    // The lengths have to match too, so the start of a name is not taken for the name.
    for (std::string_view name : loc::kDeviceLanguages)
        if (std::equal(name.begin(), name.end(), text.begin(), text.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return {};
    // The whole text must match: ru_RU.UTF-8 splits into ru, _RU and .UTF-8. Only the form is
    // tested, so any two or three small letters pass. C and POSIX are alternatives to the entire
    // pattern and take no suffix.
    static const std::regex locale("[a-z]{2,3}([_-][A-Za-z]{2})?(\\.[A-Za-z0-9-]+)?(@[A-Za-z0-9]+)?|C|POSIX");
    if (std::regex_match(text, locale)) return {};
    return "unknown language: " + text + " (a name such as English or Russian, or a locale such as ru_RU.UTF-8)";
}

} // namespace

ParseResult ParseOptions(int argc, const char* const* argv) {
    Options o;
    CLI::App cli{"Turf Tycoon: an idle tycoon game of a gang that takes over a city.", "turf-tycoon"};
    // The starting word matches no branch of the chains at the end, which leaves the default of
    // Options in place.
    std::string ads = "simulated";
    std::string social = "simulated";
    double seconds = 0;
    uint32_t seed = 0;
    std::string now;

    cli.add_option("--data-dir", o.dataDir, "Folder for saves and logs (default: $XDG_DATA_HOME/turf-tycoon)")
        ->check([](const std::string& s) {
            // An empty dataDir stands for the default folder, so an empty argument could not be
            // told from a missing one later.
            return s.empty() ? std::string("an empty folder name; leave --data-dir out for the default folder")
                             : std::string();
        });
    cli.add_flag("--headless", o.headless, "Run without a window, on a fixed frame delta, as fast as possible");
    cli.add_option("--dt", o.dt, "Frame delta of the headless run, in seconds")->check(CLI::Range(1e-4, 1.0));
    // The option pointer is kept because the value alone cannot tell --seconds 0 from no
    // --seconds.
    auto* secondsOpt = cli.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")
                           ->check([](const std::string& s) { return CheckSeconds(s); });
    cli.add_option("--script", o.scriptFile, "Run a script of actions, then quit")->check(CLI::ExistingFile);
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of both random sources");
    auto* nowOpt = cli.add_option("--now", now, "Local device time at start, YYYY-MM-DDTHH:MM:SS")
                       ->check([](const std::string& s) { return CheckLocalTime(s); });
    cli.add_option("--ads", ads, "How adverts end: watched, closed or unavailable")
        ->check(CLI::IsMember({"simulated", "watched", "closed", "unavailable"}));
    cli.add_option("--social", social, "How sign-ins and shares end: signed-in, cancelled, error or post-id")
        ->check(CLI::IsMember({"simulated", "signed-in", "cancelled", "error", "post-id"}));
    cli.add_option("--language", o.language,
                   "Language of the texts, e.g. English or Russian, or a locale such as ru_RU.UTF-8")
        ->check([](const std::string& s) { return CheckLanguage(s); });
    cli.add_option("--dump", o.dumpFile, "Write a JSON snapshot of the game at quit");
    cli.add_option("--screenshot", o.screenshotFile, "Write the last frame as PNG at quit");
    cli.add_flag("--dev", o.dev, "Developer keys");
    auto* exportOpt =
        cli.add_option("--export", o.exportFile, "Write the saved game to FILE as one line of text, and exit");
    cli.add_option("--import", o.importFile, "Make the game in FILE (a line --export wrote) the saved game, and exit")
        ->excludes(exportOpt);
    cli.add_option("--bot", o.bot, "A simulated player plays through the game's input: eager, casual or sensible")
        ->check(CLI::IsMember({"eager", "casual", "sensible"}));
    auto* reportOpt = cli.add_option("--report", o.reportDir,
                                     "With --bot: write the balance report (CSV, plot, milestones) to this folder");
    cli.add_flag("--verbose", o.verbose,
                 "Debug lines (services, loading) on the console too, not only in the log file");

    ParseResult result;
    // CallForHelp derives from ParseError, so its handler must come first; otherwise --help would
    // end with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("turf-tycoon: ") + e.what() + "\nRun with --help for the options.";
        return result;
    }
    // nan is neither below the low end of a range nor above the high end, so a range check made of
    // comparisons does not catch it.
    if (!std::isfinite(o.dt)) {
        result.exitCode = 2;
        result.message = "turf-tycoon: --dt must be a number";
        return result;
    }
    if (*secondsOpt) o.seconds = seconds;
    // A bot does not count as an end: --headless --bot eager is refused without --seconds or a
    // script. Export and import pass because they exit by themselves.
    if (o.headless && !*secondsOpt && o.scriptFile.empty() && o.exportFile.empty() && o.importFile.empty()) {
        result.exitCode = 2;
        result.message = "turf-tycoon: --headless runs until --seconds S or the end of --script FILE: give one of them";
        return result;
    }
    // The runner makes a report only beside a bot, so without this test the folder would be
    // ignored silently.
    if (*reportOpt && o.bot.empty()) {
        result.exitCode = 2;
        result.message = "turf-tycoon: --report needs --bot NAME";
        return result;
    }
    // 0 is a valid seed, so only the option's presence decides whether the field is filled.
    if (*seedOpt) o.seed = seed;
    if (*nowOpt) o.now = now;
    if (ads == "watched")
        o.ads = AdsOutcome::Watched;
    else if (ads == "closed")
        o.ads = AdsOutcome::Closed;
    else if (ads == "unavailable")
        o.ads = AdsOutcome::Unavailable;
    if (social == "signed-in")
        o.social = SocialAnswer::SignedIn;
    else if (social == "cancelled")
        o.social = SocialAnswer::Cancelled;
    else if (social == "error")
        o.social = SocialAnswer::Error;
    else if (social == "post-id")
        o.social = SocialAnswer::PostId;
    result.options = o;
    return result;
}

} // namespace app
