#pragma once

#include "platform/ecs/Watchers.h"
#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// The counters bar ("MonoUI_moneyTable"; fields "coinText", "crystalText", "banditText": paths
// of text objects). At set-up it watches money, crystals and gangsters of DataGame::Use and
// shows each as a money text (DataValueUtils::BigIntToString): once at the next frame, then in
// the frame after each change. The watchers end with the widget or the level.
class MonoUI_moneyTable : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onDestroy() override;

    engine::SceneObject* coinText = nullptr;
    engine::SceneObject* crystalText = nullptr;
    engine::SceneObject* banditText = nullptr;

private:
    std::vector<ecs::WatcherId> watchers_;
};
