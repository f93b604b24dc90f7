#pragma once

#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
}

// The sliding shelf of the world map's panels ("MonoShelfWorld" on the shelf object; fields
// "range": world units the shelf slides between scroll value 0 and 1; "fadeStart", "fadeEnd":
// distances from the map's centre where a panel starts to fade and where it is gone).
//
// The scrollbar value is where the shelf stands: 0 at its place in the data, 1 after sliding
// `range` units to the left. Reading it is not clamped, so a slide that overshoots an end still
// reads past the end and stops. The map has no mask: panels away from the centre fade out, so
// only the one in the middle (and its neighbours while sliding) shows.
class MonoShelfWorld : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;
    void onEnable() override;
    void update(float dt) override;

    float ScrollbarValue() const;
    // Places the shelf at a value, clamped to [0, 1].
    void SetScrollbarValue(float value);
    // Slides the shelf by dx world units (negative: to the left, the value grows).
    void MoveShelf(float dx);

    engine::SceneObject* trShelf = nullptr;
    float range = 0;
    float fadeStart = 0, fadeEnd = 0;

private:
    void FadePanels();
    float startX_ = 0;
};
