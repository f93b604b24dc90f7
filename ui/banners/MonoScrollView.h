#pragma once

#include "core/IMonoPostSetup.h"
#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"

#include <string>

namespace engine {
class SceneObject;
}

// A vertical list that opens at its top ("MonoScrollView"; fields "content" (path of the object
// that scrolls) and "range" (world units from the top of the list to its bottom)). The scroll
// bar's value runs from 1 (top) to 0 (bottom) and moves the content up by (1 − value) × range.
// It goes back to the top 0.05 s after set-up, after each enabling (through the post-set-up
// queue of ProcessorMonoCached) and after each disabling.
class MonoScrollView : public engine::Script, public IMonoPostSetup {
public:
    static constexpr double kDelay = 0.05;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void MonoPostSetup() override { LetsShow(); }
    void LetsShow();
    void SetValue(float value);
    float Value() const { return value_; }

    engine::SceneObject* content = nullptr;
    float range = 0;

private:
    void Dequeue();
    std::string contentPath_;
    engine::Vec2 top_;
    float value_ = 1;
    ecs::RoutineHandle delay_;
};
