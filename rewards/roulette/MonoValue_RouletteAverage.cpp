/*
 * Ties each sector's label to the sector's prize value. Set-up registers one watcher per sector,
 * which reads the value and hands it to a callback that makes the text through Label and writes
 * it. The watcher ids are kept so that onDestroy can take the watchers out of the world again.
 */
#include "rewards/roulette/MonoValue_RouletteAverage.h"

#include "core/GameWorld.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "rewards/roulette/DataConstRoulette.h"
#include "ui/texts/GameLocalization.h"

const bool registered = engine::registerScript<MonoValue_RouletteAverage>("MonoValue_RouletteAverage");

void MonoValue_RouletteAverage::configure(const engine::Fields& fields) {
    for (size_t k = 0; k < txtItem.size(); ++k) fields.object("txtItem" + std::to_string(k), txtItem[k]);
}

std::string MonoValue_RouletteAverage::Label(int k, std::uint64_t value) {
    switch (k) {
    // Sectors 0 and 3 show fixed minutes and ignore the value, so changing it does not change
    // their labels.
    case 0: return "15 " + GameLocalization().translate("txt_minutText");
    case 3: return "30 " + GameLocalization().translate("txt_minutText");
    case 2:
    case 4:
        // The value is a multiplier here: a value of 3 with a production sum of 200 shows 600.
        return DataValueUtils::BigIntToString(DataValueUtils::GetProfitAllBuildingSumm(1) * BigIntegerFromU64(value));
    default: return std::to_string(value);
    }
}

void MonoValue_RouletteAverage::setup() {
    for (int k = 0; k < DataConstRoulette::sectorCount; ++k) {
        engine::SceneObject* text = txtItem[size_t(k)];
        const engine::ObjectId id = text ? text->id() : 0;
        engine::Scene* scene = object().scene();
        watchers_.push_back(GameWorld().watch([k] { return DataConstRoulette::items[size_t(k)].value; },
                                              [k, id, scene](std::uint64_t value) {
                                                  // Found by id at each call, so no object pointer is
                                                  // held between calls.
                                                  engine::SceneObject* t = scene && id ? scene->find(id) : nullptr;
                                                  if (t && t->text) t->text->text = Label(k, value);
                                              }));
    }
}

void MonoValue_RouletteAverage::onDestroy() {
    for (ecs::WatcherId id : watchers_) GameWorld().watchers().unwatch(id);
    watchers_.clear();
}
