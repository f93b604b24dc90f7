#include "app/SimulatedPlayer.h"

#include "app/Game.h"
#include "core/GameState.h"
#include "core/UtilityChief.h"
#include "core/input/ScreenView.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataShop.h"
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
constexpr double kGlance = 0.25;      // an eager player's pause between two actions
constexpr int kTapsBeforeClosing = 6; // a banner that does not go away after this many yeses
constexpr double kShopGap = 10;       // between two looks into the shop for money upgrades
constexpr double kWheelPatience = 15; // from a spin asked for (its advert first) to the wheel turning
// Saving with every zone non-stop, the player puts the phone down until the pile pays for what it
// waits for: not for less than a minute, and back after an hour to see the visitors and the boss.
constexpr double kShortestAway = 60;
constexpr double kLongestAway = 3600;
constexpr double kNonStopDominates = 10;

// Answers a player gives a banner, the most wanted first; the last ones leave it.
using Answers = std::array<const char*, 10>;
constexpr Answers kYesAtOnce = {"Accept", "Watch", "Ok", "Take", "Claim", "Spin", "Buy", "Double", "Free", "Next"};
// Doubles the welcome-back pay-out through an advert rather than take it as it is.
constexpr Answers kYesDoubled = {"Accept", "Watch", "Double", "Ok", "Take", "Claim", "Spin", "Buy", "Free", "Next"};
constexpr std::array kNo = {"Close", "Cancel", "Back"};

// How each simulated player plays: its answers, and its visits (a session of `session` seconds
// every `between`; 0: it never leaves). One that `leavesToSave` puts the phone down as soon as
// there is nothing to do but save; the others play their visit to its end.
struct Style {
    const char* name;
    const Answers* yes;
    double session, between;
    bool leavesToSave;
};
constexpr std::array kStyles = {
    Style{"eager", &kYesAtOnce, 0, 0, true},
    Style{"casual", &kYesAtOnce, 300, 10800, true},
    Style{"sensible", &kYesDoubled, 300, 7200, false},
};

const Style& StyleNamed(const std::string& name) {
    for (const Style& style : kStyles)
        if (name == style.name) return style;
    return kStyles.front();
}

// What one looks at on the screen: a shown object, where it is, whether it answers a finger.
struct Seen {
    std::string path, root, name;
    engine::Vec2 at;
    bool button = false;
    bool shown = false;
    bool turning = false; // a wheel still spinning
};

std::vector<Seen> Look(const engine::Scene& scene) {
    const engine::CameraView view = ScreenView::Current();
    std::vector<Seen> seen;
    scene.forEach(
        [&](engine::SceneObject& o) {
            Seen s;
            s.shown = engine::isShown(o);
            s.path = o.path();
            s.root = s.path.substr(0, s.path.find('/'));
            s.name = o.name;
            s.at = view.worldToView(o.position());
            s.button = s.shown && o.button && o.button->enabled && o.button->interactable;
            s.turning = s.shown && o.rigidBody && o.rigidBody->angularVelocity != 0;
            if (s.at.x < 0 || s.at.x > 1 || s.at.y < 0 || s.at.y > 1) return;
            seen.push_back(std::move(s));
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
        if (s.path == path && (s.shown || !shown)) return &s;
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

// The shop's tab of money upgrades.
constexpr const char* kMoneyTab = "Tab1";

bool BossDoubles(const DataGame& data) {
    const double have = double(data.moneyGangsters.ValMoneyGangsters());
    return DataConstants::GetBossGangstersOffer(data) >= std::max(1.0, have);
}

// What stands in the city with something to give, while it gives, the most wanted first.
std::vector<const Seen*> Visitors(const std::vector<Seen>& seen, const DataGame& data) {
    std::vector<const Seen*> all;
    if (const Seen* boss = Find(seen, "Boss/Mark"); boss && BossDoubles(data)) all.push_back(boss);
    if (data.WatchmanTimer() <= 0)
        if (const Seen* guard = Find(seen, "Watchman/Tablet")) all.push_back(guard);
    if (data.AuditorTimer() <= 0)
        if (const Seen* auditor = Find(seen, "Auditor/Figure")) all.push_back(auditor);
    if (const Seen* van = Find(seen, "Chemist/VanOpen")) all.push_back(van);
    for (const Seen& s : seen)
        if (s.shown && s.root == "Model Helicopter") {
            all.push_back(&s);
            break;
        }
    if (data.dailyReward_timerToNextDailyReward <= 0)
        if (const Seen* daily = Find(seen, "ButtonDailyReward"); daily && daily->button) all.push_back(daily);
    if (data.roulette.numFreeRotat() > 0)
        if (const Seen* wheel = Find(seen, "ButtonRoulette"); wheel && wheel->button) all.push_back(wheel);
    return all;
}

} // namespace

SimulatedPlayer::SimulatedPlayer(const std::string& name) {
    const Style& style = StyleNamed(name);
    yes_ = style.yes;
    session_ = style.session;
    between_ = style.between;
    leavesToSave_ = style.leavesToSave;
}

std::vector<std::string> SimulatedPlayer::takeOffers() { return std::exchange(offers_, {}); }

ScriptAction SimulatedPlayer::next(Game& game, double simulatedSeconds) {
    simulated_ = simulatedSeconds;
    // A finger lifts, and the player looks before the next touch.
    if (std::exchange(touched_, false)) return action::Wait{kGlance};
    leaving_ = session_ > 0 && simulated_ - sessionStart_ >= session_;
    if (leaving_) {
        // The visit ends in plain play: windows closed, level-up mode left, a hand-over finished.
        const std::vector<Seen> seen = Look(game.scene());
        const bool windowOpen =
            std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.button && IsBanner(s.root); });
        if (!windowOpen && UtilityChief::StateGame() == int(GameState::None)) {
            sessionStart_ += between_;
            return action::Away{sessionStart_ - simulated_};
        }
    }
    ScriptAction action = play(game);
    // With nothing to do but save, a visitor puts the phone down until the next visit, or plays
    // the visit to its end.
    if (session_ > 0 && std::holds_alternative<action::Away>(action)) {
        if (!leavesToSave_) return action::Wait{kGlance};
        sessionStart_ += between_;
        action = action::Away{sessionStart_ - simulated_};
    }
    touched_ = !std::holds_alternative<action::Wait>(action);
    return action;
}

bool SimulatedPlayer::wheelStillToStop(bool turning) {
    if (!spinAskedAt_) return false;
    if (turning) wheelTurned_ = true;
    if (turning || (!wheelTurned_ && simulated_ - *spinAskedAt_ < kWheelPatience)) return true;
    spinAskedAt_.reset();
    wheelTurned_ = false;
    return false;
}

ScriptAction SimulatedPlayer::play(Game& game) {
    const std::vector<Seen> seen = Look(game.scene());
    const DataGame* data = DataGame::Use.get();
    if (!data) return action::Wait{kGlance};

    // A yes counts as an offer taken once its button is gone: a window that still asks took nothing.
    if (!pendingOffer_.empty()) {
        const bool stillAsks = std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
            return s.button && s.root + "/" + s.name == pendingButton_;
        });
        if (!stillAsks) {
            offers_.push_back(pendingOffer_);
            lastVisitor_.clear();
            pendingOffer_.clear();
        }
    }

    // An advert covers the city until it closes, even after its reward has come: a touch then
    // would never reach the city.
    if (std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.shown && s.root == "Ads Overlay"; }))
        return action::Wait{kGlance};

    // An open banner: the most wanted answer it offers, and out after too many.
    std::map<std::string, std::vector<const Seen*>> banners;
    for (const Seen& s : seen)
        if (s.button && IsBanner(s.root)) banners[s.root].push_back(&s);
    if (!banners.empty()) {
        // Named, not bound: the browser build's clang takes no bindings into a lambda.
        const std::string& root = banners.rbegin()->first;
        const std::vector<const Seen*>& buttons = banners.rbegin()->second;
        sameBannerTaps_ = root == lastBanner_ ? sameBannerTaps_ + 1 : 0;
        lastBanner_ = root;
        auto pick = [&](const auto& names) -> const Seen* {
            for (const char* name : names)
                for (const Seen* b : buttons)
                    if (b->name == name) return b;
            return nullptr;
        };
        // A spin asked for is watched to its stop, where the prize is: the advert, the moment
        // before the wheel turns, and its coasting.
        const bool turning =
            std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.turning && s.root == "ModelRoulette"; });
        if (root == "ModelRoulette" && wheelStillToStop(turning)) return action::Wait{kGlance};
        // The tab of what the shop was opened for, the cheapest first.
        if (root == "ModelShop" && !wantedTab_.empty()) {
            const std::string tab = std::exchange(wantedTab_, {});
            for (const Seen* b : buttons)
                if (b->name == tab) return Tap(b->at);
        }
        // The boss's hand-over is taken when it at least doubles the gangsters.
        const bool refuse = root == "Model BannerStartBoss" && !BossDoubles(*data);
        const Seen* yes = sameBannerTaps_ < kTapsBeforeClosing && !refuse && !leaving_ ? pick(*yes_) : nullptr;
        const Seen* no = pick(kNo);
        if (yes) {
            // Only what a visitor offers is an offer; the windows that follow it report its outcome.
            if (!lastVisitor_.empty()) {
                pendingButton_ = root + "/" + yes->name;
                pendingOffer_ = lastVisitor_ + ":" + pendingButton_;
            }
            if (root == "ModelRoulette" && yes->name == std::string("Spin")) spinAskedAt_ = simulated_;
            return Tap(yes->at);
        }
        pendingOffer_.clear();
        if (no) return Tap(no->at);
        return Tap(buttons.front()->at);
    }
    lastBanner_.clear();
    wantedTab_.clear();
    // A visitor's tap that opened no window: what opens later is not his offer.
    if (simulated_ - visitorTappedAt_ > kVisitorAnswers) lastVisitor_.clear();

    // The tutorial's cursor points with its tip (the cursor's own place) where to tap: at a
    // button near it, else at a zone near it (it shows at the zone's coin), else right there. A
    // cursor that still points at the same place a moment after a tap there asks for more than
    // a tap (save up money, say): the player plays on and looks again later.
    if (std::optional<engine::Vec2> at = CursorTarget(seen, *data)) {
        const bool again = lastCursor_ && std::hypot(at->x - lastCursor_->x, at->y - lastCursor_->y) < kSamePlace;
        if (!again || simulated_ - lastCursorTime_ >= kCursorPatience) {
            lastCursor_ = at;
            lastCursorTime_ = simulated_;
            return Tap(*at);
        }
    }
    // The first lessons show where to go; nothing else until they have.
    if (!data->trainingOff && data->trainingLessons.empty()) return action::Wait{kGlance};

    const BigInteger& money = data->curMoney;
    const int state = UtilityChief::StateGame();

    // A hand-over: the player gives the boss every building, tap after tap.
    if (state == int(GameState::BossOnWork)) {
        for (const auto& [zone, record] : data->zoneBuildingDict)
            if (record.onBildingZone)
                if (const Seen* lot = Lot(seen, zone)) return Tap(lot->at);
        return action::Wait{kGlance};
    }

    if (leaving_) {
        if (state == int(GameState::OnUpgradeBilding))
            if (const Seen* cancel = Find(seen, "ButtonLevelCancel")) return Tap(cancel->at);
        return action::Wait{kGlance};
    }

    // The next region as soon as it can be paid.
    const int next = Region() + 1;
    const bool regionForSale = next < DataConstants::regionCount && data->trainingOff;
    if (regionForSale && DataConstants::arrCostRegion[next].Price() <= money)
        if (const Seen* map = Find(seen, "ChiefWorld/ButtonWorld"); map && map->button) return Tap(map->at);

    // Visitors once the tutorial has said its last word.
    const bool tutorSpeaks = Find(seen, "monoBalloonTrainingTxt/Speech/Balloon") != nullptr;
    const bool plainPlay = state == int(GameState::None) && data->trainingOff && !tutorSpeaks;
    if (plainPlay)
        for (const Seen* visitor : Visitors(seen, *data)) {
            // One look at each a minute: an offer turned down (or one that keeps coming) is not
            // all there is to do.
            double& nextLook = nextVisit_[visitor->root];
            if (simulated_ < nextLook) continue;
            nextLook = simulated_ + kVisitGap;
            lastVisitor_ = visitor->root;
            visitorTappedAt_ = simulated_;
            pendingOffer_.clear();
            return Tap(visitor->at);
        }
    lastVisitor_.clear();

    // A hold that raised nothing is not tried on that zone again for a while.
    if (heldZone_) {
        const auto held = data->zoneBuildingDict.find(heldZone_);
        if (held != data->zoneBuildingDict.end() && held->second.levelZone <= heldLevel_)
            nextLevelUp_[heldZone_] = simulated_ + kVisitGap;
        heldZone_ = 0;
    }

    // What the money could buy next: the cheapest zone for sale, the shop's cheapest money
    // upgrade, the next region. The coins piled up at the non-stop zones are money too, once taken.
    double income = 0, pileRate = 0;
    BigInteger piled = 0;
    for (const auto& [zone, record] : data->zoneBuildingDict) {
        if (!record.onBildingZone) continue;
        income += ZoneIncome(zone);
        if (!record.onAutoHarvest) continue;
        pileRate += ZoneIncome(zone);
        piled += record.coinAccrued;
    }
    // The zones that stop until tapped hardly count once the non-stop ones earn far more.
    const bool pilesPay = pileRate > 0 && pileRate >= kNonStopDominates * (income - pileRate);
    std::optional<BigInteger> cheapest;
    auto want = [&](const BigInteger& price) {
        if (!cheapest || price < *cheapest) cheapest = price;
    };
    const Seen* affordableLot = nullptr;
    double saveUpSeconds = 1e300;
    for (const auto& [zone, record] : data->zoneBuildingDict) {
        if (record.onBildingZone) continue;
        const Seen* lot = Find(seen, "Building_" + std::to_string(zone) + "/PriceZone/Lot");
        if (!lot) continue;
        const BigInteger price = DataConstants::pricesForZone[Region()][zone - 1].Price();
        want(price);
        if (price <= money && !affordableLot) affordableLot = lot;
        saveUpSeconds = std::min(saveUpSeconds, BigIntegerToDouble(price - money) / std::max(income, 1e-9));
    }
    const std::optional<BigInteger> upgrade = data->trainingOff ? CheapestUpgrade(0) : std::nullopt;
    if (upgrade) want(*upgrade);
    if (regionForSale) want(DataConstants::arrCostRegion[next].Price());
    // A level-up tried again soon that cannot be paid yet is saved for too.
    for (const auto& [zone, record] : data->zoneBuildingDict)
        if (record.onBildingZone && simulated_ >= nextLevelUp_[zone])
            if (const BigInteger price = DataConstants::GetPricesNextUpgradeBilding(record); price > money) want(price);

    // The biggest pile is taken when the piles pay for what is wanted, or when it at least doubles
    // the purse (a small pile grows back at once: taking it first would be taken again and again).
    int biggest = 0;
    for (const auto& [zone, record] : data->zoneBuildingDict)
        if (record.onBildingZone && record.onAutoHarvest && record.coinAccrued > 0 &&
            (!biggest || record.coinAccrued > data->zoneBuildingDict.at(biggest).coinAccrued))
            biggest = zone;
    if (biggest && ((cheapest && *cheapest > money && *cheapest <= money + piled) ||
                    data->zoneBuildingDict.at(biggest).coinAccrued >= money))
        if (const Seen* lot = Lot(seen, biggest)) return Tap(lot->at);

    // A zone for sale that can be paid; the cheapest one for sale is what the money is saved for.
    if (affordableLot) {
        if (state == int(GameState::OnUpgradeBilding))
            if (const Seen* cancel = Find(seen, "ButtonLevelCancel")) return Tap(cancel->at);
        return Tap(affordableLot->at);
    }

    // A money upgrade of the shop that can be paid: its zone, or all of them, earn more for good.
    if (plainPlay && upgrade && *upgrade <= money && simulated_ >= nextShop_)
        if (const Seen* shop = Find(seen, "ButtonShop"); shop && shop->button) {
            nextShop_ = simulated_ + kShopGap;
            wantedTab_ = kMoneyTab;
            return Tap(shop->at);
        }

    // The level-up that pays back soonest, held while it can be paid.
    int best = 0;
    double bestPayback = 0;
    for (const auto& [zone, record] : data->zoneBuildingDict) {
        if (!record.onBildingZone || simulated_ < nextLevelUp_[zone]) continue;
        const BigInteger price = DataConstants::GetPricesNextUpgradeBilding(record);
        if (price > money) continue;
        const double gain = ZoneIncome(zone) / std::max(1.0, double(record.levelZone));
        const double payback = BigIntegerToDouble(price) / std::max(gain, 1e-9);
        if (!best || payback < bestPayback) best = zone, bestPayback = payback;
    }
    // A level-up that pays back later than the next zone could be bought is not worth the wait.
    if (best && bestPayback > saveUpSeconds) best = 0;
    if (best) {
        if (state != int(GameState::OnUpgradeBilding)) {
            if (const Seen* up = Find(seen, "ButtonLevelZoneUp")) return Tap(up->at);
        } else if (const Seen* lot = Lot(seen, best)) {
            heldZone_ = best;
            heldLevel_ = data->zoneBuildingDict.at(best).levelZone;
            return action::Hold{lot->at.x, lot->at.y + kTabletAbove, 1.0};
        }
    } else if (state == int(GameState::OnUpgradeBilding)) {
        if (const Seen* cancel = Find(seen, "ButtonLevelCancel")) return Tap(cancel->at);
    }
    // Then the coins waiting on the zones that stop until they are taken, while they are worth
    // the player's time.
    if (!pilesPay)
        for (const auto& [zone, record] : data->zoneBuildingDict)
            if (record.onBildingZone && record.coinAccrued > 0 && !record.onAutoHarvest)
                if (const Seen* lot = Lot(seen, zone)) return Tap(lot->at);

    // Nothing to do but save, and the zones pile up by themselves: away until the piles pay for
    // the cheapest thing wanted. An absence pays every whole cycle of a non-stop zone, while play
    // takes at most one a frame, so even a short wait is better spent away.
    if (plainPlay && pilesPay && cheapest && *cheapest > money + piled) {
        const double seconds = BigIntegerToDouble(*cheapest - money - piled) / pileRate;
        return action::Away{std::clamp(seconds, kShortestAway, kLongestAway)};
    }
    return action::Wait{kGlance};
}

} // namespace app
