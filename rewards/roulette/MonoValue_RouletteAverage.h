#pragma once

#include "platform/ecs/Watchers.h"
#include "platform/engine/Script.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// The six sector labels of the wheel ("MonoValue_RouletteAverage"; fields "txtItem0" to
// "txtItem5": paths of text objects). At set-up a watcher follows each sector's value and
// writes its label: minutes for the time skips, the count for gangsters and crystals, and for
// the money sectors the money text of the prize computed from the production of that moment.
class MonoValue_RouletteAverage : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onDestroy() override;

    // The label of sector `k` for its value, as shown now.
    static std::string Label(int k, std::uint64_t value);

    std::array<engine::SceneObject*, 6> txtItem{};

private:
    std::vector<ecs::WatcherId> watchers_;
};
