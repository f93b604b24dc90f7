#include "app/SimulatedPlayer.h"

#include "app/Game.h"
#include "core/GameState.h"
#include "core/UtilityChief.h"
#include "core/input/ScreenView.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataShop.h"
#include "economy/DataValueUtils.h"
#include "platform/engine/Button.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace app {

namespace {

constexpr float kTabletAbove = 40.0f / 1280; // the level-up tablet over a lot
constexpr float kNearButton = 0.08f;
constexpr float kNearZone = 0.12f; // a cursor this near a zone's place points at it
constexpr float kSamePlace = 0.02f;
constexpr double kCursorPatience = 20; // seconds before a cursor at the same place is followed again
constexpr double kVisitGap = 60;
constexpr double kVisitorAnswers = 2; // a visitor's window opens within this after the tap
constexpr double kVisitorsWake = 1;   // after a window closes, before the city answers taps again
constexpr double kGlance = 0.25;      // an eager player's pause between two actions
constexpr int kTapsBeforeClosing = 6; // a banner that does not go away after this many yeses
constexpr double kShopGap = 10;       // between two looks into the shop for money upgrades
constexpr double kWheelPatience = 15;
constexpr double kShelfPatience = 5; // for the shop's cards to show what they sell
constexpr float kShelfBottom = 0.1f, kShelfTop = 0.66f; // the shop's shelf shows its cards between
constexpr float kShelfRow = 0.39f;    // from one row of the shelf's cards to the next // from a spin asked for (its advert first) to the wheel turning
// Saving with every zone non-stop, the player puts the phone down until the pile pays for what it
// waits for: not for less than a minute, and back after an hour to see the visitors and the boss.
constexpr double kShortestAway = 60;
constexpr double kLongestAway = 3600;
constexpr double kNonStopDominates = 10;
constexpr double kWelcomedBack = 600; // an absence this long is greeted with its pay-out

// Answers a player gives a banner, the most wanted first; the last ones leave it.
using Answers = std::array<const char*, 10>;
constexpr Answers kYesAtOnce = {"Accept", "Watch", "Ok", "Take", "Claim", "Spin", "Buy", "Double", "Free", "Next"};
// Doubles the welcome-back pay-out through an advert rather than take it as it is.
constexpr Answers kYesDoubled = {"Accept", "Watch", "Double", "Ok", "Take", "Claim", "Spin", "Buy", "Free", "Next"};
constexpr std::array kNo = {"Close", "Cancel", "Back"};

// When a visit ends before its time: when the piles of the non-stop zones are all there is to
// wait for, or once nothing is left but saving and the visitors who come by chance have been met.
enum Leaves { WhenPilesPay, WhenServed };
// A sensible player waits this long in a visit for the chemist and a helicopter, who come by chance.
constexpr double kVisitorPatience = 90;

// How each simulated player plays: its answers, its visits (a session of `session` seconds
// every `between`; 0: it never leaves), when it leaves early, and the shop tabs it buys from.
struct Style {
    const char* name;
    const Answers* yes;
    double session, between;
    Leaves leaves;
    bool buysEveryTab; // the gangster and crystal tabs too; else only the money upgrades
};
constexpr std::array kStyles = {
    Style{"eager", &kYesAtOnce, 0, 0, WhenPilesPay, false},
    Style{"casual", &kYesAtOnce, 300, 10800, WhenPilesPay, true},
    Style{"sensible", &kYesDoubled, 300, 7200, WhenServed, true},
};

const Style& StyleNamed(const std::string& name) {
    for (const Style& style : kStyles)
        if (name == style.name) return style;
    return kStyles.front();
}

constexpr const char* kShelfCard = "ItemShop"; // one card on the shop's shelf

// What one looks at on the screen: a shown object, where it is, whether it answers a finger.
struct Seen {
    std::string path, root, name;
    engine::Vec2 at;
    bool button = false; // shown and answering a finger now
    bool shown = false;  // on the screen and showing something
    bool drawn = false;  // showing something, perhaps scrolled off the screen
    bool onScreen = false;
    std::string text; // what a text shows
    bool turning = false; // a wheel still spinning
};

std::vector<Seen> Look(const engine::Scene& scene) {
    const engine::CameraView view = ScreenView::Current();
    std::vector<Seen> seen;
    scene.forEach(
        [&](engine::SceneObject& o) {
            Seen s;
            s.drawn = engine::isShown(o);
            s.path = o.path();
            s.root = s.path.substr(0, s.path.find('/'));
            s.name = o.name;
            s.at = view.worldToView(o.position());
            s.onScreen = s.at.x >= 0 && s.at.x <= 1 && s.at.y >= 0 && s.at.y <= 1;
            s.shown = s.drawn && s.onScreen;
            s.button = s.shown && o.button && o.button->enabled && o.button->interactable;
            s.turning = s.shown && o.rigidBody && o.rigidBody->angularVelocity != 0;
            if (o.text && s.drawn) s.text = o.text->text;
            // What is off the screen counts only where a drag would bring it (a shelf's cards).
            if (s.onScreen || s.drawn || s.name == kShelfCard) seen.push_back(std::move(s));
        },
        true);
    return seen;
}

bool IsBanner(const std::string& root) {
    return root.rfind("monoBanner", 0) == 0 || root.rfind("banner", 0) == 0 || root.rfind("Model Banner", 0) == 0 ||
           root == "BannerInfoBoss" || root == "ModelShop" || root == "ModelDailyReward" || root == "ModelRoulette";
}

const Seen* Find(const std::vector<Seen>& seen, const std::string& path, bool shown = true) {
    for (const Seen& s : seen)
        if (s.path == path && (shown ? s.shown : s.onScreen)) return &s;
    return nullptr;
}

// A zone's lot (the building's place), where a finger buys it, takes its coins and (a little higher) levels it up.
const Seen* Lot(const std::vector<Seen>& seen, int zone) {
    return Find(seen, "Building_" + std::to_string(zone), false);
}

ScriptAction Tap(engine::Vec2 at) { return action::Tap{at.x, at.y}; }

int Region() { return DataRegion::Use ? DataRegion::Use->iRegion : 0; }

// Income a second of one zone at its level, with every bonus.
double ZoneIncome(int zone) {
    const DataGame& game = *DataGame::Use;
    return BigIntegerToDouble(
               DataConstants::GetProductionMoneyToThisLevelBilding(game, *DataRegion::Use, zone, Region())) *
           DataConstants::GetSpeedProductionZone(game, zone, Region());
}

std::optional<engine::Vec2> CursorTarget(const std::vector<Seen>& seen, const DataGame& data) {
    const Seen* cursor = nullptr;
    for (const Seen& s : seen) {
        if (s.path == "Model Cursor") cursor = &s;
        if (!cursor || !s.shown || s.root != "Model Cursor") continue;
        for (const Seen& b : seen)
            if (b.button && b.root != "Model Cursor" &&
                std::hypot(b.at.x - cursor->at.x, b.at.y - cursor->at.y) < kNearButton)
                return b.at;
        for (const auto& [zone, record] : data.zoneBuildingDict)
            if (const Seen* lot = Lot(seen, zone);
                lot && std::hypot(lot->at.x - cursor->at.x, lot->at.y - cursor->at.y) < kNearZone)
                return lot->at;
        return cursor->at;
    }
    return std::nullopt;
}

// The cheapest upgrade on offer in a list of the shop (none: empty).
std::optional<BigInteger> CheapestUpgrade(int list) {
    const std::vector<int> offer = DataShop::SetItem(list);
    if (offer.empty()) return std::nullopt;
    return DataShop::CurrentPrice(list, offer.front());
}

// The first of `names` among a window's buttons.
template <typename Names> const Seen* Pick(const std::vector<const Seen*>& buttons, const Names& names) {
    for (const char* name : names)
        for (const Seen* b : buttons)
            if (b->name == name) return b;
    return nullptr;
}

bool WheelTurning(const std::vector<Seen>& seen) {
    return std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.turning && s.root == "ModelRoulette"; });
}

bool BossDoubles(const DataGame& data) {
    const double have = double(data.moneyGangsters.ValMoneyGangsters());
    return DataConstants::GetBossGangstersOffer(data) >= std::max(1.0, have);
}

// The characters in the city with something to give, while they give, the most wanted first.
std::vector<const Seen*> Characters(const std::vector<Seen>& seen, const DataGame& data) {
    std::vector<const Seen*> all;
    if (const Seen* boss = Find(seen, "Boss/Mark"); boss && BossDoubles(data)) all.push_back(boss);
    // The watchman off duty shows his tablet; he answers a tap on himself.
    if (data.WatchmanTimer() <= 0 && Find(seen, "Watchman/Tablet"))
        if (const Seen* guard = Find(seen, "Watchman", false)) all.push_back(guard);
    if (data.AuditorTimer() <= 0)
        if (const Seen* auditor = Find(seen, "Auditor/Figure")) all.push_back(auditor);
    if (const Seen* van = Find(seen, "Chemist/VanOpen")) all.push_back(van);
    const auto helicopter =
        std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.shown && s.root == "Model Helicopter"; });
    if (helicopter != seen.end()) all.push_back(&*helicopter);
    return all;
}

// What stands in the city or waits on its buttons with something to give, the most wanted first.
std::vector<const Seen*> Visitors(const std::vector<Seen>& seen, const DataGame& data) {
    std::vector<const Seen*> all = Characters(seen, data);
    const Seen* daily = Find(seen, "ButtonDailyReward");
    if (data.dailyReward_timerToNextDailyReward <= 0 && daily && daily->button) all.push_back(daily);
    const Seen* wheel = Find(seen, "ButtonRoulette");
    if (data.roulette.numFreeRotat() > 0 && wheel && wheel->button) all.push_back(wheel);
    return all;
}

// The factor by which a gangster or crystal item raises all income for good, its price paid; it
// pays back above 1. Spent gangsters take their share of the income with them. The time skips
// pay once and are not counted; the free crystals come from an advert.
double LastingGain(const DataGame& data, int list, int item, double income) {
    const double gangsters = double(data.moneyGangsters.ValMoneyGangsters());
    const double power = data.moneyGangsters.powerMoneyGangsters;
    const double now = 1 + gangsters * power;
    const double price = BigIntegerToDouble(DataShop::CurrentPrice(list, item));
    if (list == 1) {
        const double left = 1 + (gangsters - price) * power;
        if (item == 0) return (1 + (gangsters - price) * (power + 0.02f)) / now;
        if (item <= 4) return 3 * left / now;
        const int zone = DataShop::list1->at(item).idIcon;
        const auto record = data.zoneBuildingDict.find(zone);
        if (record == data.zoneBuildingDict.end() || !record->second.onBildingZone || income <= 0) return 0;
        return (1 + 2 * ZoneIncome(zone) / income) * left / now;
    }
    if (list == 2 && item == 2) return (1 + (gangsters + 1000) * power) / now;
    if (list == 2 && item == 3) return 5;
    return 0;
}

constexpr int kAdvertCurrency = 4;
// A gangster or crystal item is bought when it at least doubles the income, as a hand-over to the
// boss is taken when it doubles the gangsters: spent gangsters bring the next hand-over sooner.
constexpr double kWorthBuying = 2;

// Whether an item's price can be paid in its list's currency (an advert always can).
bool CanPay(const DataGame& data, int list, int item) {
    const BigInteger price = DataShop::CurrentPrice(list, item);
    switch (DataShop::CurrencyOfList(list)) {
    case 0: return price <= data.curMoney;
    case 1: return price <= BigIntegerFromU64(data.curCrystal);
    case 2: return price <= BigIntegerFromU64(data.moneyGangsters.ValMoneyGangsters());
    default: return true;
    }
}

std::string TabOfList(int list) { return "Tab" + std::to_string(list + 1); }

// A text as it reads, its rich-text tags (a smaller suffix) left out.
std::string WithoutTags(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<' || c == '>') inTag = c == '<';
        else if (!inTag) plain += c;
    }
    return plain;
}

// Which way a drag should move the shop's shelf to bring a card not seen into its window: up
// while cards are left below it, else down (0: every card is in the window, or the cards do not
// show their prices yet).
float ShelfDragTowardUnseen(const std::vector<Seen>& seen) {
    bool filled = false, below = false, above = false;
    for (const Seen& s : seen) {
        if (s.root != "ModelShop") continue;
        filled |= s.name == "Price" && !s.text.empty();
        below |= s.name == kShelfCard && s.at.y < kShelfBottom;
        above |= s.name == kShelfCard && s.at.y > kShelfTop;
    }
    if (!filled) return 0;
    return below ? kShelfRow : above ? -kShelfRow : 0;
}

// One card of the shop's shelf as it is read, part after part in the scene's order.
struct Card {
    bool icon = false, price = false;
    const Seen* buy = nullptr;
};

// The buy button of the shop's card that shows an item: its icon and its price (an advert's card
// shows the uses left instead).
const Seen* BuyButtonOf(const std::vector<Seen>& seen, int list, int item) {
    const std::string icon = "I" + std::to_string(DataShop::allShopItemsVersion->at(list)->at(item).idIcon);
    const std::string price = WithoutTags(DataValueUtils::BigIntToString(DataShop::CurrentPrice(list, item)));
    const bool advert = DataShop::CurrencyOfList(list) == kAdvertCurrency;
    auto shows = [](const Card& card) { return card.icon && card.price && card.buy; };
    Card card{false, advert, nullptr};
    for (const Seen& s : seen) {
        if (s.root != "ModelShop") continue;
        if (s.name == "ItemShop") {
            if (shows(card)) return card.buy;
            card = Card{false, advert, nullptr};
        }
        card.icon |= s.name == icon && s.drawn && s.path.find("/Icons/") != std::string::npos;
        card.price |= s.name == "Price" && WithoutTags(s.text) == price;
        if (s.name == "Buy" && s.drawn) card.buy = &s;
    }
    return shows(card) ? card.buy : nullptr;
}

// A tap on a lot buys a level while the level-up mode is on: that mode is left first.
ScriptAction TapInCity(const std::vector<Seen>& seen, int state, engine::Vec2 at) {
    if (state == int(GameState::OnUpgradeBilding))
        if (const Seen* cancel = Find(seen, "ButtonLevelCancel")) return Tap(cancel->at);
    return Tap(at);
}

// A hand-over or a shop window in the way of a press: any window with a button.
bool WindowOpen(const std::vector<Seen>& seen) {
    return std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.button && IsBanner(s.root); });
}

} // namespace

struct SimulatedPlayer::Sight {
    std::vector<Seen> seen;
    const DataGame& data;
    int state = 0;
    bool plainPlay = false; // no window, no mode, the tutorial over and silent
    // The window on top and its buttons (none open: empty).
    std::string window;
    std::vector<const Seen*> buttons;
    // What the money could buy next: the cheapest zone for sale, the shop's cheapest money
    // upgrade, the next region, a level-up tried again soon. The coins piled up at the non-stop
    // zones are money too, once taken.
    double income = 0, pileRate = 0;
    BigInteger piled = 0;
    bool pilesPay = false; // the zones that stop until tapped hardly count beside the non-stop ones
    std::optional<BigInteger> cheapest;
    const Seen* affordableLot = nullptr;
    double saveUpSeconds = 1e300;
    std::optional<BigInteger> upgrade;
    bool regionForSale = false;

    Sight(std::vector<Seen> s, const DataGame& d) : seen(std::move(s)), data(d) {}
    void want(const BigInteger& price) {
        if (!cheapest || price < *cheapest) cheapest = price;
    }
    void readWindows();
    void reckonIncome();
    void reckonWants();
};

// The window on top is the last of those with a button, in the order of their names.
void SimulatedPlayer::Sight::readWindows() {
    std::map<std::string, std::vector<const Seen*>> windows;
    for (const Seen& s : seen)
        if (s.button && IsBanner(s.root)) windows[s.root].push_back(&s);
    if (!windows.empty()) std::tie(window, buttons) = *windows.rbegin();
}

void SimulatedPlayer::Sight::reckonIncome() {
    for (const auto& [zone, record] : data.zoneBuildingDict) {
        if (!record.onBildingZone) continue;
        income += ZoneIncome(zone);
        if (!record.onAutoHarvest) continue;
        pileRate += ZoneIncome(zone);
        piled += record.coinAccrued;
    }
    pilesPay = pileRate > 0 && pileRate >= kNonStopDominates * (income - pileRate);
}

// The zones for sale, the shop's cheapest money upgrade and the next region.
void SimulatedPlayer::Sight::reckonWants() {
    for (const auto& [zone, record] : data.zoneBuildingDict) {
        const Seen* lot = Find(seen, "Building_" + std::to_string(zone) + "/PriceZone/Lot");
        if (record.onBildingZone || !lot) continue;
        const BigInteger price = DataConstants::pricesForZone[Region()][zone - 1].Price();
        want(price);
        if (price <= data.curMoney && !affordableLot) affordableLot = lot;
        saveUpSeconds = std::min(saveUpSeconds, BigIntegerToDouble(price - data.curMoney) / std::max(income, 1e-9));
    }
    if (data.trainingOff) upgrade = CheapestUpgrade(0);
    if (upgrade) want(*upgrade);
    const int next = Region() + 1;
    regionForSale = next < DataConstants::regionCount && data.trainingOff;
    if (regionForSale) want(DataConstants::arrCostRegion[next].Price());
}

SimulatedPlayer::SimulatedPlayer(const std::string& name) {
    const Style& style = StyleNamed(name);
    yes_ = style.yes;
    session_ = style.session;
    between_ = style.between;
    leaves_ = style.leaves;
    buysEveryTab_ = style.buysEveryTab;
}

std::vector<std::string> SimulatedPlayer::takeOffers() { return std::exchange(offers_, {}); }

ScriptAction SimulatedPlayer::next(Game& game, double simulatedSeconds) {
    simulated_ = simulatedSeconds;
    // A finger lifts, and the player looks before the next touch; back from an absence, the
    // game greets first (the welcome-back pay-out).
    if (std::exchange(touched_, false) || simulated_ < backAt_ + kVisitorAnswers) return action::Wait{kGlance};
    leaving_ = session_ > 0 && simulated_ - sessionStart_ >= session_;
    // The visit ends in plain play: windows closed, level-up mode left, a hand-over finished.
    if (leaving_ && !WindowOpen(Look(game.scene())) && UtilityChief::StateGame() == int(GameState::None))
        return leave();
    const Move action = play(game);
    const bool away = action && std::holds_alternative<action::Away>(*action);
    // Nothing to do but save: the visit goes on (the piles are taken when it ends) or is over.
    if (session_ > 0 && (!action || away)) return mayLeaveIdle(away) ? leave() : action::Wait{kGlance};
    if (!action) return action::Wait{kGlance};
    touched_ = !std::holds_alternative<action::Wait>(*action);
    if (const auto* away = std::get_if<action::Away>(&*action); away && away->seconds >= kWelcomedBack)
        backAt_ = simulated_ + away->seconds;
    return *action;
}

bool SimulatedPlayer::mayLeaveIdle(bool away) const {
    if (leaves_ == WhenPilesPay) return away;
    const DataGame* data = DataGame::Use.get();
    if (!data || !data->trainingOff || UtilityChief::StateGame() != int(GameState::None)) return false;
    const bool metAll = metThisVisit_.count("Chemist") && metThisVisit_.count("Model Helicopter");
    return metAll || simulated_ - sessionStart_ >= kVisitorPatience;
}

ScriptAction SimulatedPlayer::leave() {
    // The next visit is due `between_` after this one began (at once if that has passed).
    sessionStart_ = std::max(sessionStart_ + between_, simulated_);
    metThisVisit_.clear();
    if (sessionStart_ - simulated_ >= kWelcomedBack) backAt_ = sessionStart_;
    return action::Away{sessionStart_ - simulated_};
}

bool SimulatedPlayer::wheelStillToStop(bool turning) {
    if (!spinAskedAt_) return false;
    if (turning) wheelTurned_ = true;
    if (turning || (!wheelTurned_ && simulated_ - *spinAskedAt_ < kWheelPatience)) return true;
    spinAskedAt_.reset();
    wheelTurned_ = false;
    return false;
}

SimulatedPlayer::Move SimulatedPlayer::play(Game& game) {
    const DataGame* data = DataGame::Use.get();
    if (!data) return std::nullopt;
    Sight sight(Look(game.scene()), *data);
    noteOfferTaken(sight);
    noteFruitlessHold();
    sight.state = UtilityChief::StateGame();
    const bool tutorSpeaks = Find(sight.seen, "monoBalloonTrainingTxt/Speech/Balloon") != nullptr;
    sight.plainPlay = sight.state == int(GameState::None) && data->trainingOff && !tutorSpeaks;
    if (!sight.plainPlay) calmSince_.reset();
    else if (!calmSince_) calmSince_ = simulated_;
    sight.readWindows();
    sight.reckonIncome();
    sight.reckonWants();
    for (const auto& [zone, record] : data->zoneBuildingDict)
        if (record.onBildingZone && simulated_ >= nextLevelUp_[zone])
            if (const BigInteger price = DataConstants::GetPricesNextUpgradeBilding(record); price > data->curMoney)
                sight.want(price);

    static constexpr std::array kPolicies = {
        &SimulatedPlayer::waitOutAdvert, &SimulatedPlayer::answerWindow, &SimulatedPlayer::awaitVisitorsWindow,
        &SimulatedPlayer::followCursor,
        &SimulatedPlayer::awaitFirstLessons, &SimulatedPlayer::handOver, &SimulatedPlayer::finishVisit,
        &SimulatedPlayer::buyRegion, &SimulatedPlayer::greetVisitor, &SimulatedPlayer::takePile,
        &SimulatedPlayer::buyZone, &SimulatedPlayer::goShopping, &SimulatedPlayer::levelUp,
        &SimulatedPlayer::takeCoins, &SimulatedPlayer::putPhoneDown,
    };
    for (Policy policy : kPolicies)
        if (Move move = (this->*policy)(sight)) return move;
    return std::nullopt;
}

// A yes counts as an offer taken once its button is gone: a window that still asks took nothing.
void SimulatedPlayer::noteOfferTaken(const Sight& sight) {
    if (pendingOffer_.empty()) return;
    const bool stillAsks = std::any_of(sight.seen.begin(), sight.seen.end(), [&](const Seen& s) {
        return s.button && s.root + "/" + s.name == pendingButton_;
    });
    if (stillAsks) return;
    offers_.push_back(pendingOffer_);
    lastVisitor_.clear();
    pendingOffer_.clear();
}

// A hold that raised nothing is not tried on that zone again for a while.
void SimulatedPlayer::noteFruitlessHold() {
    if (!heldZone_) return;
    const auto& zones = DataGame::Use->zoneBuildingDict;
    const auto held = zones.find(heldZone_);
    if (held != zones.end() && held->second.levelZone <= heldLevel_) nextLevelUp_[heldZone_] = simulated_ + kVisitGap;
    heldZone_ = 0;
}

// An advert covers the city until it closes, even after its reward has come: a touch then
// would never reach the city.
SimulatedPlayer::Move SimulatedPlayer::waitOutAdvert(const Sight& sight) {
    const bool advert = std::any_of(sight.seen.begin(), sight.seen.end(),
                                    [](const Seen& s) { return s.shown && s.root == "Ads Overlay"; });
    if (advert) return action::Wait{kGlance};
    return std::nullopt;
}

// An open window: the most wanted answer it offers, and out after too many.
SimulatedPlayer::Move SimulatedPlayer::answerWindow(const Sight& sight) {
    if (sight.window.empty()) {
        lastBanner_.clear();
        // A visitor's tap that opened no window: what opens later is not his offer.
        if (simulated_ - visitorTappedAt_ > kVisitorAnswers) lastVisitor_.clear();
        return std::nullopt;
    }
    const std::string& root = sight.window;
    if (!lastVisitor_.empty()) metThisVisit_[lastVisitor_] = true;
    sameBannerTaps_ = root == lastBanner_ ? sameBannerTaps_ + 1 : 0;
    lastBanner_ = root;
    // A spin asked for is watched to its stop, where the prize is: the advert, the moment
    // before the wheel turns, and its coasting.
    if (root == "ModelRoulette" && wheelStillToStop(WheelTurning(sight.seen))) return action::Wait{kGlance};
    if (root == "ModelShop")
        if (Move move = answerShop(sight)) return move;
    // The boss's hand-over is taken when it at least doubles the gangsters.
    const bool refuse = root == "Model BannerStartBoss" && !BossDoubles(sight.data);
    if (sameBannerTaps_ < kTapsBeforeClosing && !refuse && !leaving_)
        if (const Seen* yes = Pick(sight.buttons, *yes_)) return sayYes(root, yes->name, yes->at);
    pendingOffer_.clear();
    if (const Seen* no = Pick(sight.buttons, kNo)) return Tap(no->at);
    return Tap(sight.buttons.front()->at);
}

ScriptAction SimulatedPlayer::sayYes(const std::string& window, const std::string& button, engine::Vec2 at) {
    // Only what a visitor offers is an offer; the windows that follow it report its outcome.
    if (!lastVisitor_.empty()) {
        pendingButton_ = window + "/" + button;
        pendingOffer_ = lastVisitor_ + ":" + pendingButton_;
    }
    if (window == "ModelRoulette" && button == "Spin") spinAskedAt_ = simulated_;
    return Tap(at);
}

// A visitor's window takes a moment to open after the tap; another tap then would close it.
SimulatedPlayer::Move SimulatedPlayer::awaitVisitorsWindow(const Sight&) {
    if (!lastVisitor_.empty() && simulated_ - visitorTappedAt_ <= kVisitorAnswers) return action::Wait{kGlance};
    return std::nullopt;
}

// The shop opened for a purchase: its tab (a tab shows it is open), then the item's buy button
// (the tab lists its items in the order of their prices), again while another on that tab pays
// back; then out.
SimulatedPlayer::Move SimulatedPlayer::answerShop(const Sight& sight) {
    if (!shopFor_) return std::nullopt; // opened by the tutorial: its own answers
    const std::string tab = "ModelShop/Tabs/" + shopFor_->tab;
    const bool tabOpen = Find(sight.seen, tab + "/On") != nullptr;
    const bool patient = sameBannerTaps_ < 4 * kTapsBeforeClosing && !leaving_;
    // A tab is its icon and caption over a clear touch area.
    if (!tabOpen && patient)
        if (const Seen* touchArea = Find(sight.seen, tab, false)) return Tap(touchArea->at);
    if (tabOpen && patient)
        if (Move move = buyOnShelf(sight)) return move;
    shelfSince_.reset();
    shopFor_.reset();
    if (const Seen* close = Pick(sight.buttons, kNo)) return Tap(close->at);
    return std::nullopt;
}

// The item that pays back most on the open tab: its card brought into the shelf's window by a
// drag, then its buy button.
SimulatedPlayer::Move SimulatedPlayer::buyOnShelf(const Sight& sight) {
    if (!shelfSince_) shelfSince_ = simulated_;
    const std::optional<Purchase> purchase = bestPurchase(sight);
    if (!purchase || purchase->tab != shopFor_->tab) return std::nullopt;
    const Seen* buy = BuyButtonOf(sight.seen, purchase->list, purchase->item);
    float drag = buy ? 0 : ShelfDragTowardUnseen(sight.seen);
    if (buy && buy->at.y < kShelfBottom) drag = kShelfRow;
    if (buy && buy->at.y > kShelfTop) drag = -kShelfRow;
    if (drag != 0) return action::Drag{0.5f, 0.45f - drag / 2, 0.5f, 0.45f + drag / 2, 0.5};
    if (buy && buy->button) {
        shelfSince_.reset();
        return Tap(buy->at);
    }
    // The shelf fills its cards a moment after the tab opens, and again after a purchase.
    if (simulated_ - *shelfSince_ < kShelfPatience) return action::Wait{kGlance};
    return std::nullopt;
}

// What the shop sells that pays back now: the cheapest money upgrade, else (for a player who
// looks at every tab) the gangster or crystal item that raises the income most (at least
// twofold), else the free crystals of an advert.
std::optional<SimulatedPlayer::Purchase> SimulatedPlayer::bestPurchase(const Sight& sight) const {
    const std::vector<int> money = DataShop::SetItem(0);
    if (!money.empty() && CanPay(sight.data, 0, money.front())) return Purchase{TabOfList(0), 0, money.front()};
    if (!buysEveryTab_) return std::nullopt;
    std::optional<Purchase> best;
    double bestGain = kWorthBuying;
    for (int list : {1, 2})
        for (int item : DataShop::SetItem(list))
            if (const double gain = LastingGain(sight.data, list, item, sight.income);
                gain > bestGain && CanPay(sight.data, list, item)) {
                best = Purchase{TabOfList(list), list, item};
                bestGain = gain;
            }
    if (best) return best;
    if (const std::vector<int> free = DataShop::SetItem(3); !free.empty()) return Purchase{TabOfList(3), 3, free.front()};
    return std::nullopt;
}

// The tutorial's cursor points with its tip (the cursor's own place) where to tap: at a
// button near it, else at a zone near it (it shows at the zone's coin), else right there. A
// cursor that still points at the same place a moment after a tap there asks for more than
// a tap (save up money, say): the player plays on and looks again later.
SimulatedPlayer::Move SimulatedPlayer::followCursor(const Sight& sight) {
    const std::optional<engine::Vec2> at = CursorTarget(sight.seen, sight.data);
    if (!at) return std::nullopt;
    const bool again = lastCursor_ && std::hypot(at->x - lastCursor_->x, at->y - lastCursor_->y) < kSamePlace;
    if (again && simulated_ - lastCursorTime_ < kCursorPatience) return std::nullopt;
    lastCursor_ = at;
    lastCursorTime_ = simulated_;
    return Tap(*at);
}

// The first lessons show where to go; nothing else until they have.
SimulatedPlayer::Move SimulatedPlayer::awaitFirstLessons(const Sight& sight) {
    if (!sight.data.trainingOff && sight.data.trainingLessons.empty()) return action::Wait{kGlance};
    return std::nullopt;
}

// A hand-over: the player gives the boss every building, tap after tap.
SimulatedPlayer::Move SimulatedPlayer::handOver(const Sight& sight) {
    if (sight.state != int(GameState::BossOnWork)) return std::nullopt;
    for (const auto& [zone, record] : sight.data.zoneBuildingDict)
        if (record.onBildingZone)
            if (const Seen* lot = Lot(sight.seen, zone)) return Tap(lot->at);
    return action::Wait{kGlance};
}

// A visit over: out of the level-up mode, and nothing new.
SimulatedPlayer::Move SimulatedPlayer::finishVisit(const Sight& sight) {
    if (!leaving_) return std::nullopt;
    if (sight.state == int(GameState::OnUpgradeBilding))
        if (const Seen* cancel = Find(sight.seen, "ButtonLevelCancel")) return Tap(cancel->at);
    return action::Wait{kGlance};
}

// The next region as soon as it can be paid.
SimulatedPlayer::Move SimulatedPlayer::buyRegion(const Sight& sight) {
    if (!sight.regionForSale || DataConstants::arrCostRegion[Region() + 1].Price() > sight.data.curMoney)
        return std::nullopt;
    if (const Seen* map = Find(sight.seen, "ChiefWorld/ButtonWorld"); map && map->button) return Tap(map->at);
    return std::nullopt;
}

// Visitors once the tutorial has said its last word. One look at each a minute: an offer turned
// down (or one that keeps coming) is not all there is to do. A visit meets each once.
SimulatedPlayer::Move SimulatedPlayer::greetVisitor(const Sight& sight) {
    // The visitors answer again a moment after a window has closed.
    if (!sight.plainPlay || simulated_ - *calmSince_ < kVisitorsWake) return std::nullopt;
    for (const Seen* visitor : Visitors(sight.seen, sight.data)) {
        double& nextLook = nextVisit_[visitor->root];
        if (simulated_ < nextLook || (session_ > 0 && metThisVisit_.count(visitor->root))) continue;
        nextLook = simulated_ + kVisitGap;
        lastVisitor_ = visitor->root;
        visitorTappedAt_ = simulated_;
        pendingOffer_.clear();
        return Tap(visitor->at);
    }
    lastVisitor_.clear();
    return std::nullopt;
}

// The biggest pile is taken when the piles pay for what is wanted, or when it at least doubles
// the purse (a small pile grows back at once: taking it first would be taken again and again).
SimulatedPlayer::Move SimulatedPlayer::takePile(const Sight& sight) {
    const auto& zones = sight.data.zoneBuildingDict;
    int biggest = 0;
    for (const auto& [zone, record] : zones)
        if (record.onBildingZone && record.onAutoHarvest && record.coinAccrued > 0 &&
            (!biggest || record.coinAccrued > zones.at(biggest).coinAccrued))
            biggest = zone;
    if (!biggest) return std::nullopt;
    const BigInteger& money = sight.data.curMoney;
    const bool paysWanted = sight.cheapest && *sight.cheapest > money && *sight.cheapest <= money + sight.piled;
    if (!paysWanted && zones.at(biggest).coinAccrued < money) return std::nullopt;
    if (const Seen* lot = Lot(sight.seen, biggest)) return TapInCity(sight.seen, sight.state, lot->at);
    return std::nullopt;
}

// A zone for sale that can be paid; the cheapest one for sale is what the money is saved for.
SimulatedPlayer::Move SimulatedPlayer::buyZone(const Sight& sight) {
    if (!sight.affordableLot) return std::nullopt;
    return TapInCity(sight.seen, sight.state, sight.affordableLot->at);
}

// A shop upgrade that can be paid and pays back: its zone, or all of them, earn more for good.
SimulatedPlayer::Move SimulatedPlayer::goShopping(const Sight& sight) {
    if (!sight.plainPlay || simulated_ < nextShop_) return std::nullopt;
    const Seen* shop = Find(sight.seen, "ButtonShop");
    if (!shop || !shop->button) return std::nullopt;
    shopFor_ = bestPurchase(sight);
    if (!shopFor_) return std::nullopt;
    nextShop_ = simulated_ + kShopGap;
    return Tap(shop->at);
}

// The level-up that pays back soonest, held while it can be paid, unless it pays back later than
// the next zone could be bought.
SimulatedPlayer::Move SimulatedPlayer::levelUp(const Sight& sight) {
    int best = 0;
    double bestPayback = 0;
    for (const auto& [zone, record] : sight.data.zoneBuildingDict) {
        if (!record.onBildingZone || simulated_ < nextLevelUp_[zone]) continue;
        const BigInteger price = DataConstants::GetPricesNextUpgradeBilding(record);
        if (price > sight.data.curMoney) continue;
        const double gain = ZoneIncome(zone) / std::max(1.0, double(record.levelZone));
        const double payback = BigIntegerToDouble(price) / std::max(gain, 1e-9);
        if (!best || payback < bestPayback) best = zone, bestPayback = payback;
    }
    if (best && bestPayback > sight.saveUpSeconds) best = 0;
    const bool upgrading = sight.state == int(GameState::OnUpgradeBilding);
    if (!best) {
        if (const Seen* cancel = Find(sight.seen, "ButtonLevelCancel"); upgrading && cancel) return Tap(cancel->at);
        return std::nullopt;
    }
    if (!upgrading) {
        if (const Seen* up = Find(sight.seen, "ButtonLevelZoneUp")) return Tap(up->at);
        return std::nullopt;
    }
    const Seen* lot = Lot(sight.seen, best);
    if (!lot) return std::nullopt;
    heldZone_ = best;
    heldLevel_ = sight.data.zoneBuildingDict.at(best).levelZone;
    return action::Hold{lot->at.x, lot->at.y + kTabletAbove, 1.0};
}

// The coins waiting on the zones that stop until they are taken, while they are worth the
// player's time.
SimulatedPlayer::Move SimulatedPlayer::takeCoins(const Sight& sight) {
    if (sight.pilesPay) return std::nullopt;
    for (const auto& [zone, record] : sight.data.zoneBuildingDict)
        if (record.onBildingZone && record.coinAccrued > 0 && !record.onAutoHarvest)
            if (const Seen* lot = Lot(sight.seen, zone)) return TapInCity(sight.seen, sight.state, lot->at);
    return std::nullopt;
}

// Nothing to do but save, and the zones pile up by themselves: away until the piles pay for
// the cheapest thing wanted. An absence pays every whole cycle of a non-stop zone, while play
// takes at most one a frame, so even a short wait is better spent away.
SimulatedPlayer::Move SimulatedPlayer::putPhoneDown(const Sight& sight) {
    // Not before the city's buttons are back after a window (the level-up among them).
    const BigInteger& money = sight.data.curMoney;
    if (!sight.plainPlay || simulated_ - *calmSince_ < kVisitorsWake) return std::nullopt;
    if (!sight.pilesPay || !sight.cheapest || *sight.cheapest <= money + sight.piled) return std::nullopt;
    const double seconds = BigIntegerToDouble(*sight.cheapest - money - sight.piled) / sight.pileRate;
    return action::Away{std::clamp(seconds, kShortestAway, kLongestAway)};
}

} // namespace app
