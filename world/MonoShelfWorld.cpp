/*
 * Turns the shelf's x position into a scroll value and back, and fades each panel by its distance
 * from the centre. awake must run first, as it records the starting x from which values are
 * measured. Fading is worked out from current positions, so it does not matter how the shelf was
 * moved.
 */
#include "world/MonoShelfWorld.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

#include <algorithm>
#include <cmath>

namespace {
const bool registered = engine::registerScript<MonoShelfWorld>("MonoShelfWorld");

void SetAlphaBelow(engine::SceneObject& o, float alpha) {
    WidgetParts::SetAlpha(o, alpha);
    for (std::size_t i = 0; i < o.childCount(); ++i) SetAlphaBelow(*o.child(i), alpha);
}
} // namespace

void MonoShelfWorld::configure(const engine::Fields& fields) {
    range = fields.require<float>("range");
    if (range <= 0) fields.fail("range", "expected a positive distance");
    fadeStart = fields.get<float>("fadeStart", 0);
    fadeEnd = fields.get<float>("fadeEnd", 0);
    if (fadeEnd < fadeStart) fields.fail("fadeEnd", "expected at least fadeStart");
}

void MonoShelfWorld::awake() {
    trShelf = &object();
    startX_ = trShelf->localPosition.x;
}

void MonoShelfWorld::onEnable() {
    enableUpdate(fadeEnd > 0);
    FadePanels();
}

void MonoShelfWorld::update(float) { FadePanels(); }

float MonoShelfWorld::ScrollbarValue() const { return (startX_ - trShelf->localPosition.x) / range; }

void MonoShelfWorld::SetScrollbarValue(float value) {
    trShelf->localPosition.x = startX_ - std::clamp(value, 0.0f, 1.0f) * range;
    FadePanels();
}

// Neither clamps nor fades; while fading is in use, update refreshes the panels each frame.
void MonoShelfWorld::MoveShelf(float dx) { trShelf->localPosition.x += dx; }

void MonoShelfWorld::FadePanels() {
    if (fadeEnd <= 0) return;
    for (std::size_t i = 0; i < trShelf->childCount(); ++i) {
        engine::SceneObject& panel = *trShelf->child(i);
        // Panel positions are relative to the shelf: a shelf at -300 puts the panel at 300 in the
        // centre, d = 0.
        const float d = std::fabs(trShelf->localPosition.x + panel.localPosition.x);
        // With fadeStart 100 and fadeEnd 300, d = 200 gives 0.5; equal distances would divide by
        // zero, so they cut off hard instead.
        const float alpha = fadeEnd > fadeStart ? std::clamp((fadeEnd - d) / (fadeEnd - fadeStart), 0.0f, 1.0f)
                                                : (d <= fadeEnd ? 1.0f : 0.0f);
        SetAlphaBelow(panel, alpha);
    }
}
