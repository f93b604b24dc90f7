/*
 * Plays a pay-out that has already been made: coins fly to the piles that grew while their sums
 * count up. The caller takes Now() before paying, pays, then passes that snapshot to Show, which
 * compares it with a fresh one. Show starts two independent things for a grown pile, delayed
 * FlyCoin calls and a CountUp routine. Neither changes the money; they only read the piles and
 * write to the scene.
 */
#include "ui/banners/PilesPaid.h"

#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/movement/ComponentMoveBezier.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "ui/sound/MonoSound.h"
#include "ui/sound/PitchSeries.h"

#include <algorithm>
#include <string>

namespace PilesPaid {
namespace {

constexpr const char* kCoin = "Model Coin";
constexpr int kCoinsAPile = 3;
// The three coins of the first pile leave at 0, 0.09 and 0.18 s and fly 0.6 s, so the last lands
// at about 0.78 s, shortly before its 0.9 s count ends.
constexpr float kFlightSeconds = 0.6f, kCoinGapSeconds = 0.09f;
constexpr double kCountSeconds = 0.9, kRingSeconds = 0.3;

engine::SceneObject* ZonePart(int zone, const char* part) {
    return Level::scene ? Level::scene->find("Building_" + std::to_string(zone) + "/" + part) : nullptr;
}

// Points into the live dictionary, so fetch it again after each frame instead of keeping it. Using
// find avoids adding an entry for an unknown zone.
const BigInteger* PileOf(int zone) {
    if (!DataGame::Use) return nullptr;
    auto it = DataGame::Use->zoneBuildingDict.find(zone);
    return it == DataGame::Use->zoneBuildingDict.end() ? nullptr : &it->second.coinAccrued;
}

// A plain coin (no production template), drawn over the windows, that rings and goes on arrival.
void FlyCoin(engine::Vec2 from, engine::Vec2 to) {
    ecs::World& w = GameWorld();
    const ecs::Entity coin = EntityObjects::Spawn(kCoin, from, false);
    engine::SceneObject* o = EntityObjects::Object(coin);
    if (!o) return;
    if (engine::SceneObject* sprite = o->find("Sprite"); sprite && sprite->sprite)
        sprite->sprite->sorting = {"absolute", 5};
    UtilsComponent::SetCache(w.add<ComponentObject>(coin), coin);
    ComponentMoveBezier& move = w.add<ComponentMoveBezier>(coin);
    move.typeBezier = TypeBezier::n2;
    const Vec3 start = Vec3::From(from), end = Vec3::From(to);
    // The order is start, end, then the bend, which lies midway across and 120 above the higher
    // end: from (0, 0) to (200, 300) it is (100, 420).
    move.posToMove = {start, end, Vec3{(start.x + end.x) / 2, std::max(start.y, end.y) + 120, 0}};
    move.timeToFinish = kFlightSeconds;
    move.callBack = [coin] {
        ecs::World& world = GameWorld();
        engine::SceneObject* arrived = EntityObjects::Object(coin);
        if (!arrived) return;
        // Hidden, not switched off: switching off would cut its ring short.
        if (engine::SceneObject* sprite = arrived->find("Sprite"); sprite && sprite->sprite) sprite->sprite->enabled = false;
        if (MonoSound* sound = arrived->script<MonoSound>())
            sound->PlayThis(NameClip::sound_coin, PitchSeries::Coins().Next(world.time().time));
        // The coin outlives its landing by 0.3 s so the sound can play; it may be gone by then,
        // hence the check before release.
        world.delay(kRingSeconds, [coin] {
            if (GameWorld().exists(coin)) GameWorld().release(coin);
        });
    };
}

// The pile's sum from `from` up to what it holds now; the pile's own watcher has the last word
// only if the pile changes again meanwhile, so the last frame writes the pile as it is.
ecs::Routine CountUp(int zone, BigInteger from) {
    for (double t = 0; t < kCountSeconds; t += GameWorld().time().delta) {
        co_await ecs::NextFrame{};
        const BigInteger* pile = PileOf(zone);
        engine::SceneObject* text = ZonePart(zone, "OnWork/CoinNumber");
        if (!pile || !text || !text->text) co_return;
        // The loop adds this same delta only after the body, so it is counted in here already. The
        // pass that ends the loop thus has a share of exactly 1 and writes the full pile.
        const double share = std::min(1.0, (t + GameWorld().time().delta) / kCountSeconds);
        // The share becomes whole thousandths because the sums are integers. From 200 to 1200 at
        // share 0.5 this gives 200 + 1000 * 500 / 1000 = 700. Multiplying before dividing matters:
        // a gain of 5 would otherwise be rounded to 0 until the end.
        const BigInteger shown = from + (*pile - from) * BigInteger(long(share * 1000)) / 1000;
        DataValueUtils::WriteMoneyText(shown, text->text->text);
    }
}

} // namespace

// Copies the sums, so a snapshot keeps its old values while the piles change; it is empty when
// there is no game data.
Piles Now() {
    Piles piles;
    if (DataGame::Use)
        for (const auto& [zone, params] : DataGame::Use->zoneBuildingDict)
            if (params.onBildingZone) piles[zone] = params.coinAccrued;
    return piles;
}

void Show(const Piles& before, engine::Vec2 from) {
    if (!Level::scene) return;
    int flights = 0;
    for (const auto& [zone, now] : Now()) {
        const auto was = before.find(zone);
        // A zone missing from the snapshot, such as one bought since, counts up from zero.
        const BigInteger old = was == before.end() ? BigInteger(0) : was->second;
        const engine::SceneObject* place = ZonePart(zone, "PlaceCoin");
        if (now <= old || !place) continue;
        const engine::Vec2 to = place->position();
        // `flights` runs on across piles, so coins leave one by one: the second grown pile's start
        // at 0.27 s. Skipped piles use up no turn.
        for (int i = 0; i < kCoinsAPile; ++i, ++flights)
            GameWorld().delay(kCoinGapSeconds * flights, [from, to] { FlyCoin(from, to); });
        // Counts start together, without waiting for the coins, so with several piles the later
        // coins land after their sum is complete.
        GameWorld().run(CountUp(zone, old));
    }
}

} // namespace PilesPaid
