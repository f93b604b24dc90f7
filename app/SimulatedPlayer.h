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
//   sensible  a few minutes every two hours: serves the visitors, doubles the welcome-back pay-out,
//             buys from every shop tab where it pays back, and leaves once only saving is left
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(const std::string& name);

    // The next action at `simulatedSeconds` (game time and the absences so far).
    ScriptAction next(Game& game, double simulatedSeconds);

    // What the player has said yes to since the last call (the banner's name), for the report.
    std::vector<std::string> takeOffers();

private:
    struct Sight; // what one look at the game shows, and what the money could buy
    using Move = std::optional<ScriptAction>;
    using Policy = Move (SimulatedPlayer::*)(const Sight&);
    // A shop purchase that pays back: the tab it is on and the catalogue item.
    struct Purchase {
        std::string tab;
        int list, item;
    };

    // The policies, in the order they are asked; none that answers: nothing to do but wait.
    Move play(Game& game);
    Move waitOutAdvert(const Sight& sight);
    Move answerWindow(const Sight& sight);
    ScriptAction sayYes(const std::string& window, const std::string& button, engine::Vec2 at);
    Move answerShop(const Sight& sight);
    Move buyOnShelf(const Sight& sight);
    Move awaitVisitorsWindow(const Sight& sight);
    Move followCursor(const Sight& sight);
    Move awaitFirstLessons(const Sight& sight);
    Move handOver(const Sight& sight);
    Move finishVisit(const Sight& sight);
    Move buyRegion(const Sight& sight);
    Move greetVisitor(const Sight& sight);
    Move takePile(const Sight& sight);
    Move buyZone(const Sight& sight);
    Move goShopping(const Sight& sight);
    Move levelUp(const Sight& sight);
    Move takeCoins(const Sight& sight);
    Move putPhoneDown(const Sight& sight);

    std::optional<Purchase> bestPurchase(const Sight& sight) const;
    void noteOfferTaken(const Sight& sight);
    void noteFruitlessHold();
    // After a spin asked for: true until the wheel has turned (`turning` now) and stopped again.
    bool wheelStillToStop(bool turning);
    // The visit is over once nothing is left but saving, for a style that leaves then.
    bool mayLeaveIdle(bool away) const;
    ScriptAction leave();

    const std::array<const char*, 10>* yes_; // the answers to a window, the most wanted first
    double session_ = 0, between_ = 0;       // a visit every `between_` seconds; 0: never leaves
    int leaves_ = 0;                         // when a visit ends early (the style's Leaves)
    bool buysEveryTab_ = false;              // gangster and crystal tabs too, where they pay back
    double sessionStart_ = 0;
    std::vector<std::string> offers_;
    std::string lastBanner_;
    std::string lastVisitor_;                  // the one whose offer a banner shows
    std::string pendingOffer_, pendingButton_; // a yes to a visitor's offer, until its button goes
    double visitorTappedAt_ = -1e9;
    std::optional<Purchase> shopFor_;  // what the shop was opened for, until it is closed
    std::optional<double> shelfSince_; // when the tab opened or the last purchase was made
    double nextShop_ = 0;
    std::map<std::string, double> nextVisit_;
    std::map<std::string, bool> metThisVisit_; // the visitors whose window opened this visit
    std::map<int, double> nextLevelUp_;        // zone → when a level-up is tried there again
    int heldZone_ = 0;                         // the zone of the last hold, and its level then
    uint64_t heldLevel_ = 0;
    int sameBannerTaps_ = 0;
    double simulated_ = 0;
    double backAt_ = -1e9; // the end of the last absence greeted with its pay-out
    std::optional<double> calmSince_; // since when play is plain (no window, no mode)
    bool touched_ = false;                   // the last action was a touch
    bool leaving_ = false;                   // a casual visit is over: out of every window, then away
    std::optional<engine::Vec2> lastCursor_; // where the tutorial's cursor was last followed
    double lastCursorTime_ = 0;
    std::optional<double> spinAskedAt_; // when the wheel's spin was asked for, until it stops
    bool wheelTurned_ = false;
};

} // namespace app
