#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/Watchers.h"
#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}
struct ParamsZoneBuilding;

// A building's production bar ("MonoUI_ProgressBar"; fields "imageBar" (path of the fill
// image), "goBarGetCoinBlue", "goBarGetCoinGreen" (paths of the objects the production cycle
// switches)).
class MonoUI_ProgressBar : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void onDestroy() override;

    // Fill = value clamped to [0, 1].
    void SetProgress(float value);
    // Follows param.curProgressBar with a watcher (once at the next frame, then on each change)
    // until the widget or the level ends. `param` must outlive both (zone records do).
    void ObserverUI(ecs::Entity entity, const ParamsZoneBuilding& param);

    engine::SceneObject* imageBar = nullptr;
    engine::SceneObject* goBarGetCoinBlue = nullptr;
    engine::SceneObject* goBarGetCoinGreen = nullptr;

private:
    ecs::WatcherId watcher_ = 0;
};
