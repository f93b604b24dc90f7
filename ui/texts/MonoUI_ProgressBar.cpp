/*
 * Keeps the fill of a bar image in step with a building's progress value, through one watcher that
 * ObserverUI starts and onDestroy removes.
 */
#include "ui/texts/MonoUI_ProgressBar.h"

#include "core/GameWorld.h"
#include "core/Level.h"
#include "economy/ParamsZoneBuilding.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <algorithm>

const bool registered = engine::registerScript<MonoUI_ProgressBar>("MonoUI_ProgressBar");

void MonoUI_ProgressBar::configure(const engine::Fields& fields) {
    fields.object("imageBar", imageBar);
    fields.object("goBarGetCoinBlue", goBarGetCoinBlue);
    fields.object("goBarGetCoinGreen", goBarGetCoinGreen);
}

void MonoUI_ProgressBar::onDestroy() {
    // Id 0 stands for no watcher; resetting it keeps a second call from removing the same id
    // again.
    if (watcher_) GameWorld().watchers().unwatch(watcher_);
    watcher_ = 0;
}

void MonoUI_ProgressBar::SetProgress(float value) {
    // A value of 1.2 fills the bar to 1.0, and -0.1 empties it.
    if (imageBar && imageBar->image) imageBar->image->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void MonoUI_ProgressBar::ObserverUI(ecs::Entity, const ParamsZoneBuilding& param) {
    // A repeated call replaces the earlier watcher, so the bar never follows two records at once.
    if (watcher_) GameWorld().watchers().unwatch(watcher_);
    const engine::ObjectId self = object().id();
    // The getter holds a reference to the record, but the callback holds only the object's id.
    watcher_ = GameWorld().watch([&param]() -> const float& { return param.curProgressBar; },
                                 [self](float value) {
                                     engine::SceneObject* o = Level::scene ? Level::scene->find(self) : nullptr;
                                     if (auto* bar = o ? o->script<MonoUI_ProgressBar>() : nullptr)
                                         bar->SetProgress(value);
                                 });
}
