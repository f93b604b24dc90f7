#pragma once

#include "platform/ecs/Watchers.h"
#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}

// The watchman's own parts ("ModelWatchmanMono"; fields "goWatchmanTablet", "goWatchmanTabletTxt"
// (the tablet and its caption, shown off duty), "goWatchmanTimer" (the countdown, shown on duty)
// and "textWatchmanTimer" (its text): paths below the object). From set-up on, the text follows
// the game's WatchmanTimer as a countdown ("04:00:00"), empty once it has run out.
class ModelWatchmanMono : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onDestroy() override;

    engine::SceneObject* goWatchmanTablet = nullptr;
    engine::SceneObject* goWatchmanTabletTxt = nullptr;
    engine::SceneObject* goWatchmanTimer = nullptr;
    engine::SceneObject* textWatchmanTimer = nullptr;

private:
    ecs::WatcherId watcher_ = 0;
};
