#include "characters/watchman/ModelWatchmanMono.h"

#include "core/GameWorld.h"
#include "core/Level.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/CountdownText.h"

namespace {

const bool registered = engine::registerScript<ModelWatchmanMono>("ModelWatchmanMono");

constexpr const char* kFields[] = {"goWatchmanTablet", "goWatchmanTabletTxt", "goWatchmanTimer", "textWatchmanTimer"};

} // namespace

void ModelWatchmanMono::configure(const engine::Fields& fields) {
    for (int i = 0; i < 4; ++i)
        paths_[i] = WidgetParts::PathField(fields, kFields[i]);
}

void ModelWatchmanMono::awake() {
    engine::SceneObject** parts[] = {&goWatchmanTablet, &goWatchmanTabletTxt, &goWatchmanTimer, &textWatchmanTimer};
    for (int i = 0; i < 4; ++i)
        *parts[i] = WidgetParts::Resolve(object(), paths_[i]);
}

void ModelWatchmanMono::setup() {
    // The text is looked up by id at each change: the watcher outlives nothing it touches.
    const engine::ObjectId id = textWatchmanTimer ? textWatchmanTimer->id() : 0;
    watcher_ = GameWorld().watch([] { return DataGame::Use ? DataGame::Use->WatchmanTimer() : 0.0f; },
                                 [id](float seconds) {
                                     engine::SceneObject* o = Level::scene ? Level::scene->find(id) : nullptr;
                                     if (o && o->text) o->text->text = CountdownText(seconds);
                                 });
}

void ModelWatchmanMono::onDestroy() {
    if (watcher_) GameWorld().watchers().unwatch(watcher_);
    watcher_ = 0;
}
