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

constexpr double kSession = 300;             // a casual player's visit
constexpr double kBetweenSessions = 10800;   // from one visit to the next
constexpr float kTabletAbove = 40.0f / 1280; // the level-up tablet over a lot
constexpr float kNearButton = 0.08f;
constexpr float kNearZone = 0.12f; // a cursor this near a zone's place points at it
constexpr float kSamePlace = 0.02f;
constexpr double kCursorPatience = 20; // seconds before a cursor at the same place is followed again
constexpr double kVisitGap = 60;
constexpr double kGlance = 0.25;      // an eager player's pause between two actions
constexpr int kTapsBeforeClosing = 6; // a banner that does not go away after this many yeses
constexpr double kShopGap = 10;       // between two looks into the shop for money upgrades
// Saving with every zone non-stop, the player puts the phone down until the pile pays for what it
// waits for: not for less than a minute, and back after an hour to see the visitors and the boss.
constexpr double kShortestAway = 60;
constexpr double kLongestAway = 3600;
constexpr double kNonStopDominates = 10;

// Answers a player gives a banner, the most wanted first; the last ones leave it.
constexpr std::array kYes = {"Accept", "Watch", "Ok", "Take", "Claim", "Spin", "Buy", "Double", "Free", "Next"};
constexpr std::array kNo = {"Close", "Cancel", "Back"};

// What one looks at on the screen: a shown object, where it is, whether it answers a finger.
struct Seen {
    std::string path, root, name;
    engine::Vec2 at;
    bool button = false;
    bool shown = false;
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

// The cheapest money upgrade on offer in the shop (none: empty).
std::optional<BigInteger> CheapestUpgrade() {
    const std::vector<int> offer = DataShop::SetItem(0);
    if (offer.empty()) return std::nullopt;
    return DataShop::CurrentPrice(0, offer.front());
}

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

SimulatedPlayer::SimulatedPlayer(const std::string& name) : casual_(name == "casual") {}

std::vector<std::string> SimulatedPlayer::takeOffers() { return std::exchange(offers_, {}); }

ScriptAction SimulatedPlayer::next(Game& game, double simulatedSeconds) {
    simulated_ = simulatedSeconds;
    // A finger lifts, and the player looks before the next touch.
    if (std::exchange(touched_, false)) return action::Wait{kGlance};
    leaving_ = casual_ && simulated_ - sessionStart_ >= kSession;
    if (leaving_) {
        // The visit ends in plain play: windows closed, level-up mode left, a hand-over finished.
        const std::vector<Seen> seen = Look(game.scene());
        const bool windowOpen =
            std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.button && IsBanner(s.root); });
        if (!windowOpen && UtilityChief::StateGame() == int(GameState::None)) {
            sessionStart_ += kBetweenSessions;
            return action::Away{sessionStart_ - simulated_};
        }
    }
    ScriptAction action = play(game);
    // A casual player with nothing to do but save puts the phone down until the next visit.
    if (casual_ && std::holds_alternative<action::Away>(action)) {
        sessionStart_ += kBetweenSessions;
        action = action::Away{sessionStart_ - simulated_};
    }
    touched_ = !std::holds_alternative<action::Wait>(action);
    return action;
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
        // Money upgrades are on the second tab, the cheapest first.
        if (root == "ModelShop" && std::exchange(wantsUpgrades_, false))
            for (const Seen* b : buttons)
                if (b->name == "Tab1") return Tap(b->at);
        // The boss's hand-over is taken when it at least doubles the gangsters.
        const bool refuse = root == "Model BannerStartBoss" && !BossDoubles(*data);
        const Seen* yes = sameBannerTaps_ < kTapsBeforeClosing && !refuse && !leaving_ ? pick(kYes) : nullptr;
        const Seen* no = pick(kNo);
        if (yes) {
            // Only what a visitor offers is an offer; the windows that follow it report its outcome.
            if (!lastVisitor_.empty()) {
                pendingButton_ = root + "/" + yes->name;
                pendingOffer_ = lastVisitor_ + ":" + pendingButton_;
            }
            return Tap(yes->at);
        }
        pendingOffer_.clear();
        if (no) return Tap(no->at);
        return Tap(buttons.front()->at);
    }
    lastBanner_.clear();
    wantsUpgrades_ = false;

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
    const std::optional<BigInteger> upgrade = data->trainingOff ? CheapestUpgrade() : std::nullopt;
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
            wantsUpgrades_ = true;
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
