/*
 * Reads the watchman's scene fields and keeps a countdown text in step with the game's duty timer.
 * setup installs a watcher on the timer and onDestroy removes it, so the two have to stay paired.
 * configure must have filled textWatchmanTimer before setup runs, because setup takes the text's
 * id once and the watcher uses that id from then on.
 */
#include "characters/watchman/ModelWatchmanMono.h"

#include "core/GameWorld.h"
#include "core/Level.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/texts/CountdownText.h"

const bool registered = engine::registerScript<ModelWatchmanMono>("ModelWatchmanMono");

void ModelWatchmanMono::configure(const engine::Fields& fields) {
    fields.object("goWatchmanTablet", goWatchmanTablet);
    fields.object("goWatchmanTabletTxt", goWatchmanTabletTxt);
    fields.object("goWatchmanTimer", goWatchmanTimer);
    fields.object("textWatchmanTimer", textWatchmanTimer);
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
    // Zero stands for no watcher, so a second call does nothing.
    watcher_ = 0;
}
