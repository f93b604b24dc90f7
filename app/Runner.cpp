/*
 * Drives the game frame by frame: a frame polls the target, starts due actions from the script and
 * then from the simulated player, feeds one touch sample and advances the game by one delta. Waits
 * and gestures are only noted in waitLeft_ and touch_ when they start, and later frames run them
 * down; the other actions take effect at once. The calls must go start, frame until it answers
 * false, then finish. Failures gather in code_, error_ and outputFailed_, and finish makes the
 * exit code from them, where 2 for a script error outranks 1 for output that could not be written.
 */
#include "app/Runner.h"

#include "app/BalanceReport.h"
#include "app/Game.h"
#include "app/GameDump.h"
#include "app/SimulatedPlayer.h"
#include "characters/levelchief/DeveloperKeys.h"
#include "core/input/BackKey.h"
#include "core/input/ScreenView.h"
#include "platform/engine/Button.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace app {

namespace {

// A scripted tap stays down long enough for the touch controller's collider to take part in a
// physics step (0.02 s) before it ends.
constexpr double kTapSeconds = 0.06;
// A stalled window frame counts as this much time at most.
constexpr float kMaxWindowDelta = 0.1f;
// Sums of frame deltas land a hair off the seconds asked for.
constexpr double kEpsilon = 1e-6;

// Joins lambdas into one visitor for std::visit. A new alternative in ScriptAction needs a lambda
// in perform, or the visit does not compile.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

} // namespace

// The game and the target are held by reference and must outlive the runner; the options are
// copied.
Runner::Runner(Game& game, present::FrameTarget& target, const Options& options, Script script, bool window)
    : game_(game), target_(target), options_(options), script_(std::move(script)), window_(window) {
    if (!options_.bot.empty()) bot_ = std::make_unique<SimulatedPlayer>(options_.bot);
    if (bot_ && !options_.reportDir.empty()) report_ = std::make_unique<BalanceReport>(options_.reportDir);
}

// Defined here because deleting the bot and the report needs their complete types, which the
// header only forward-declares.
Runner::~Runner() = default;

// Only records the message, which finish prints after the quit. The constant false lets a caller
// assign the result straight to its success flag.
bool Runner::fail(int line, const std::string& message) {
    error_ = options_.scriptFile + ":" + std::to_string(line) + ": " + message;
    return false;
}

// Draws first, since a headless frame draws nothing and the target would have no picture of the
// current scene.
bool Runner::shot(const std::string& file) {
    const present::OutputSize size = target_.outputSize();
    target_.draw(engine::buildDrawList(game_.scene(), size.width, size.height));
    std::string error;
    const bool ok = target_.screenshot(file, error);
    if (!ok) std::fprintf(stderr, "turf-tycoon: %s\n", error.c_str());
    return ok;
}

bool Runner::dump(const std::string& file) {
    std::string error;
    const bool ok = WriteDump(game_, file, error);
    if (!ok) std::fprintf(stderr, "turf-tycoon: %s\n", error.c_str());
    return ok;
}

// Scripted absences count as well: 120 s of play and one absence of 600 s give 720.
double Runner::simulated() const { return game_.time() + awaySeconds_; }

// Actions that neither wait nor touch leave the loop condition true, so a save, a dump and a
// following wait all start in the same frame. Script lines go first, then the bot. With a bot the
// loop ends only on a wait or a touch, so the bot must soon answer with one.
bool Runner::startActions() {
    while (waitLeft_ <= kEpsilon && !touch_.active) {
        if (next_ < script_.lines.size()) {
            const ScriptLine& line = script_.lines[next_++];
            if (!perform(line.action, line.lineNumber)) return false;
        } else if (bot_) {
            // The player looks again after each action; the report sees what it saw.
            ScriptAction action = bot_->next(game_, simulated());
            if (report_) report_->observe(simulated(), bot_->takeOffers());
            // An absence is cut to what is left of the run: at 7000 s of --seconds 7200, one of
            // 3600 s becomes 200 s.
            if (auto* away = std::get_if<action::Away>(&action); away && options_.seconds)
                away->seconds = std::max(0.0, std::min(away->seconds, *options_.seconds - simulated()));
            // The result can be dropped: the bot's actions name no object, and a missing object is
            // the one thing that makes perform fail.
            perform(action, 0);
        } else {
            break;
        }
    }
    return true;
}

// False means that a named object was not found. A dump or shot that cannot be written sets
// outputFailed_ instead, and the run goes on.
bool Runner::perform(const ScriptAction& action, int lineNumber) {
    const engine::Scene& scene = game_.scene();
    auto gesture = [this](float x1, float y1, float x2, float y2, double seconds, bool drag) {
        touch_ = Touching{true, x1, y1, x2, y2, seconds, 0, false, drag};
    };
    bool ok = true;
    std::visit(Overload{
                   [&](const action::Wait& a) { waitLeft_ = a.seconds; },
                   [&](const action::Tap& a) { gesture(a.x, a.y, a.x, a.y, kTapSeconds, false); },
                   [&](const action::Hold& a) { gesture(a.x, a.y, a.x, a.y, a.seconds, false); },
                   [&](const action::Drag& a) { gesture(a.x1, a.y1, a.x2, a.y2, a.seconds, true); },
                   [&](const action::TapObject& a) {
                       const engine::SceneObject* o = scene.findByName(a.name);
                       if (!o) {
                           ok = fail(lineNumber, "no active object named " + a.name);
                           return;
                       }
                       // The view point is taken once, so the finger stays there even if the
                       // object moves during the tap.
                       const engine::Vec2 at = ScreenView::Current().worldToView(o->position());
                       gesture(at.x, at.y, at.x, at.y, kTapSeconds, false);
                   },
                   [&](const action::Press& a) {
                       engine::SceneObject* o = nullptr;
                       scene.forEach(
                           [&](engine::SceneObject& s) {
                               // The first match visited wins, and an object of that name without
                               // a button is passed over.
                               if (!o && s.name == a.name && s.button) o = &s;
                           },
                           true);
                       if (!o) {
                           ok = fail(lineNumber, "no active button named " + a.name);
                           return;
                       }
                       // A finger's press and release on the spot, without the pointer.
                       const bool pressed = o->button->press();
                       // click() stands first so that it runs even after a press that reacted. A
                       // button that ignores both is reported, but does not stop the run.
                       if (!o->button->click() && !pressed)
                           std::fprintf(stderr, "turf-tycoon: %s:%d: the button %s does not react now\n",
                                        options_.scriptFile.c_str(), lineNumber, a.name.c_str());
                   },
                   [&](const action::Away& a) {
                       game_.away(a.seconds);
                       awaySeconds_ += a.seconds;
                   },
                   [&](const action::Save&) { game_.save(); },
                   [&](const action::Dump& a) { outputFailed_ = !dump(a.file) || outputFailed_; },
                   [&](const action::Shot& a) { outputFailed_ = !shot(a.file) || outputFailed_; },
                   [&](const action::Key& a) { DeveloperKeys::Press(a.key); },
                   [&](const action::Back&) { BackKey::Press(); },
                   [&](const action::Clipboard& a) { game_.clipboard().setText(a.text); },
               },
               action);
    return ok;
}

// Feeds one phase a frame, and the frame that begins the touch adds no time. A tap of 0.06 s at
// 1/60 s a frame is Began, three times Stationary, then Ended in the fifth frame, when elapsed
// reaches about 0.067.
void Runner::feedTouch(float dt) {
    if (!touch_.active) return;
    Touching& t = touch_;
    present::TouchPhase phase;
    if (!t.began) {
        phase = present::TouchPhase::Began;
        t.began = true;
    } else {
        t.elapsed += dt;
        if (t.elapsed >= t.seconds) {
            phase = present::TouchPhase::Ended;
            t.active = false;
        } else {
            phase = t.drag ? present::TouchPhase::Moved : present::TouchPhase::Stationary;
        }
    }
    // The cap puts the last sample exactly on the end point although elapsed overshoots. A gesture
    // of 0 seconds is at its end point from the start, and still takes two frames to begin and
    // end.
    const float u = t.seconds > 0 ? float(std::min(1.0, t.elapsed / t.seconds)) : 1.0f;
    game_.pointer().FeedAtView(phase, t.x1 + (t.x2 - t.x1) * u, t.y1 + (t.y2 - t.y1) * u);
}

int Runner::run() {
    start();
    while (frame()) {
    }
    return finish();
}

void Runner::start() {
    // A script file without any actions still counts as a script, so the run ends at its first
    // frame rather than going on without one.
    scripted_ = !script_.lines.empty() || !options_.scriptFile.empty();
    game_.start();
    // Taken after the game's start, so that loading time does not enter the first delta.
    last_ = std::chrono::steady_clock::now();
}

bool Runner::frame() {
    const present::FrameEvents events = target_.pollEvents();
    if (events.pause) game_.pause();
    if (events.resume) game_.resume();
    if (events.focus) game_.focus();
    if (events.quit) return false;
    for (char key : events.keys) DeveloperKeys::Press(key);
    if (events.back) BackKey::Press();
    const present::OutputSize size = target_.outputSize();
    // Must come before startActions: tap-object and the bot turn world positions into view points
    // through ScreenView.
    ScreenView::SetOutputSize(size.width, size.height);

    if (!startActions()) {
        code_ = 2;
        return false;
    }
    // With a bot this does not end the run, because startActions then returns with a wait or a
    // touch under way.
    if (scripted_ && next_ >= script_.lines.size() && waitLeft_ <= kEpsilon && !touch_.active) return false;
    // A simulated player's absences count towards its --seconds.
    if (options_.seconds && (bot_ ? simulated() : game_.time()) >= *options_.seconds - kEpsilon) return false;

    float dt = float(options_.dt);
    if (window_) {
        const auto now = std::chrono::steady_clock::now();
        dt = std::min(std::chrono::duration<float>(now - last_).count(), kMaxWindowDelta);
        // The clock moves on by the real time even when the delta was capped, so a stall of 3 s
        // advances the game by 0.1 s and the rest is not caught up.
        last_ = now;
    }
    // A scripted or simulated gesture takes the place of the window's own touch while it lasts,
    // its Ended sample included.
    if (touch_.active)
        feedTouch(dt);
    else if (window_)
        game_.pointer().Feed(events.touch);
    else
        game_.pointer().Clear();
    // Runs below zero when nothing waits; that does no harm, since a new wait overwrites the value
    // rather than adding to it.
    waitLeft_ -= dt;

    game_.frame(dt);
    if (window_) {
        // The logic runs every frame; the window draws and shows only a frame that differs.
        target_.show(engine::buildDrawList(game_.scene(), size.width, size.height), events.redraw);
    }
    return true;
}

// The quit comes first, so the report, the dump and the screenshot show the game after it.
int Runner::finish() {
    int code = code_;
    game_.quit();
    if (report_) {
        std::string reportError;
        if (!report_->write(simulated(), reportError)) {
            std::fprintf(stderr, "turf-tycoon: %s\n", reportError.c_str());
            if (code == 0) code = 1;
        }
    }
    if (!error_.empty()) std::fprintf(stderr, "turf-tycoon: %s\n", error_.c_str());
    // The code is tested last in the condition, so the dump is written even after a script error,
    // whose 2 then stays.
    if (!options_.dumpFile.empty() && !dump(options_.dumpFile) && code == 0) code = 1;
    if (!options_.screenshotFile.empty() && !shot(options_.screenshotFile) && code == 0) code = 1;
    if (outputFailed_ && code == 0) code = 1;
    return code;
}

} // namespace app
