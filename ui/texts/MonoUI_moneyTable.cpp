/*
 * Feeds three counters from the game state. Each watcher pairs a getter, which falls back to zero
 * while there is no DataGame, with a callback from ShowIn that writes the new value into its text
 * object. Crystals and gangsters are turned into BigInteger first, so one writer formats all
 * three. The ids are kept for onDestroy, which ends the watchers.
 */
#include "ui/texts/MonoUI_moneyTable.h"

#include "core/GameWorld.h"
#include "core/Level.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

namespace {
const bool registered = engine::registerScript<MonoUI_moneyTable>("MonoUI_moneyTable");

// The watchers outlive nothing they touch: the text is looked up by id at each change.
auto ShowIn(engine::SceneObject* target) {
    // A missing target gives id 0; nothing is written unless the lookup finds an object that has a
    // text.
    engine::ObjectId id = target ? target->id() : 0;
    return [id](const BigInteger& value) {
        engine::SceneObject* o = Level::scene ? Level::scene->find(id) : nullptr;
        if (o && o->text) DataValueUtils::WriteMoneyText(value, o->text->text);
    };
}

const DataGame* Game() { return DataGame::Use.get(); }
} // namespace

void MonoUI_moneyTable::configure(const engine::Fields& fields) {
    fields.object("coinText", coinText);
    fields.object("crystalText", crystalText);
    fields.object("banditText", banditText);
}

void MonoUI_moneyTable::setup() {
    ecs::World& w = GameWorld();
    watchers_.push_back(w.watch(
        []() -> const BigInteger& {
            // The getter returns a reference, so the fallback must outlive the call; a local zero
            // would dangle.
            static const BigInteger zero;
            return Game() ? Game()->curMoney : zero;
        },
        ShowIn(coinText)));
    // Crystals are read as a double, as the counters always were.
    watchers_.push_back(w.watch([] { return Game() ? double(Game()->curCrystal) : 0.0; },
                                [show = ShowIn(crystalText)](double v) { show(BigIntegerFromDouble(v)); }));
    watchers_.push_back(w.watch([] { return Game() ? Game()->moneyGangsters.ValMoneyGangsters() : uint64_t(0); },
                                [show = ShowIn(banditText)](uint64_t v) { show(BigIntegerFromU64(v)); }));
}

void MonoUI_moneyTable::onDestroy() {
    for (ecs::WatcherId id : watchers_) GameWorld().watchers().unwatch(id);
    // Clearing the ids makes a repeated call harmless.
    watchers_.clear();
}
