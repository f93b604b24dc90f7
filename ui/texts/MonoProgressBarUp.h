#pragma once

#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}

// The offline-time bar ("MonoProgressBarUp"; field "imageBar"): each time it is enabled its fill
// shows DataGame::Use->limitOfflineSeconds against the 10-hour limit, clamped to [0, 1].
class MonoProgressBarUp : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void onEnable() override;

    void SetProgress();

    engine::SceneObject* imageBar = nullptr;
};
