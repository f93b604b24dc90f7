#pragma once

#include "app/Script.h"

#include "platform/engine/Vec2.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class Game;

// A simulated player (--bot NAME). It looks at the game as a player would (what the scene shows
// where, the texts, the game-state key, the records read only) and answers its next action as a
// script line: a tap, a hold, a wait or an absence. The runner carries it out through the same
// pointer path as the window, so the bot plays the game and never edits it. Its choices depend on
// what it sees, so a seeded game replays exactly.
//
//   eager     never leaves: takes every coin, buys what pays back soonest, says yes to every offer
//   casual    plays as eager for five minutes every three hours and is away in between
//   sensible  plays five minutes every two hours, all of it, and doubles the welcome-back pay-out
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(const std::string& name);

    // The next action at `simulatedSeconds` (game time and the absences so far).
    ScriptAction next(Game& game, double simulatedSeconds);

    // What the player has said yes to since the last call (the banner's name), for the report.
    std::vector<std::string> takeOffers();

private:
    ScriptAction play(Game& game);
    // After a spin asked for: true until the wheel has turned (`turning` now) and stopped again.
    bool wheelStillToStop(bool turning);

    const std::array<const char*, 10>* yes_; // the answers to a window, the most wanted first
    double session_ = 0, between_ = 0;       // a visit every `between_` seconds; 0: never leaves
    bool leavesToSave_ = true;
    double sessionStart_ = 0;
    std::vector<std::string> offers_;
    std::string lastBanner_;
    std::string lastVisitor_;                  // the one whose offer a banner shows
    std::string pendingOffer_, pendingButton_; // a yes to a visitor's offer, until its button goes
    double visitorTappedAt_ = -1e9;
    std::string wantedTab_; // the shop's tab it was opened for
    double nextShop_ = 0;
    std::map<std::string, double> nextVisit_;
    std::map<int, double> nextLevelUp_; // zone → when a level-up is tried there again
    int heldZone_ = 0;                  // the zone of the last hold, and its level then
    uint64_t heldLevel_ = 0;
    int sameBannerTaps_ = 0;
    double simulated_ = 0;
    bool touched_ = false;                   // the last action was a touch
    bool leaving_ = false;                   // a casual visit is over: out of every window, then away
    std::optional<engine::Vec2> lastCursor_; // where the tutorial's cursor was last followed
    double lastCursorTime_ = 0;
    std::optional<double> spinAskedAt_; // when the wheel's spin was asked for, until it stops
    bool wheelTurned_ = false;
};

} // namespace app
