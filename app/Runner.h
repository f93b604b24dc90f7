#pragma once

#include "app/Options.h"
#include "app/Script.h"

#include <chrono>
#include <memory>
#include <string>

namespace present {
class FrameTarget;
}

namespace app {

class BalanceReport;
class Game;
class SimulatedPlayer;

// Plays a game on a frame target until it ends, and answers the exit code.
//
// In the window every frame polls the window's events (the first touch, pause, resume, focus,
// close), runs one frame of real time and draws it when it differs from the frame shown (else it
// sleeps until the next frame is due); closing is a pause (which saves), then exit.
// Headless, frames run on the fixed delta of the options as fast as the machine allows and are
// drawn only for screenshots. Either way a script, when given, feeds its touches and actions,
// and the run quits at the script's end or after --seconds of game time, whichever comes first.
// At the end: the quit (a pause, so the game is saved), then --dump and --screenshot.
//
// A script line that cannot be carried out (no active object of that name) stops the run with
// the line's number and exit code 2, after the quit.
//
// With --bot a simulated player takes over where the script ends and plays until --seconds of
// simulated time (game time and its absences); with --report the balance report is written
// after the quit.
class Runner {
public:
    Runner(Game& game, present::FrameTarget& target, const Options& options, Script script, bool window);
    ~Runner();
    // start(), then frame() until it answers false, then finish(): the exit code.
    int run();
    // The same run in steps, for a frame loop that is not ours (the browser's).
    void start();
    bool frame(); // false: the run is over
    int finish();

private:
    bool startActions(); // instant actions until a timed one; false on an error
    bool perform(const ScriptAction& action, int lineNumber);
    double simulated() const; // game time and the absences of a simulated player
    void feedTouch(float dt);
    bool shot(const std::string& file);
    bool dump(const std::string& file);
    bool fail(int line, const std::string& message);

    Game& game_;
    present::FrameTarget& target_;
    Options options_;
    Script script_;
    bool window_;
    std::size_t next_ = 0; // the next script line to start
    double waitLeft_ = 0;  // of a running wait
    struct Touching {
        bool active = false;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double seconds = 0, elapsed = 0;
        bool began = false;
        bool drag = false;
    } touch_;
    std::unique_ptr<SimulatedPlayer> bot_;
    std::unique_ptr<BalanceReport> report_;
    double awaySeconds_ = 0;
    std::string error_;
    bool scripted_ = false;
    int code_ = 0; // of a run that stopped on a script error
    std::chrono::steady_clock::time_point last_; // the window's last frame
    bool outputFailed_ = false; // a script's shot or dump could not be written: the run ends with 1
};

} // namespace app
