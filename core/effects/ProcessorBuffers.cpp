/*
 * Advances the resize, fade and spin records by one frame, writing straight to scene objects
 * looked up by id. Each lambda given to Process steps one record and answers whether it is over;
 * removal and callbacks stay with the list.
 */
#include "core/effects/ProcessorBuffers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameWorld.h"
#include "core/utils/UtilsComponent.h"

ProcessorBuffers::ProcessorBuffers() { Use = this; }

ProcessorBuffers::~ProcessorBuffers() {
    if (Use == this) Use = nullptr;
}

void ProcessorBuffers::step(float dt) {
    bufferResizeObjectUp.Process([dt](BufferResizeObjectUp& b) {
        engine::SceneObject* tr = UtilsComponent::Find(b.tr);
        if (!tr || b.timeToFinish <= 0) return true;
        b.timeToFinish -= dt;
        constexpr float kMax = std::numeric_limits<float>::max();
        // Growing from 1 to 2 in 1 s with dt 0.5 gives 1.5, then exactly 2; the third visit ends
        // the record.
        engine::Vec2 s = b.timeToFinish <= 0 ? b.endScale : tr->localScale + b.oneStep * dt;
        if (b.onResizeUp) {
            // The inner max keeps the upper bound from falling below 0, as std::clamp needs
            // ordered bounds.
            s.x = std::clamp(s.x, 0.0f, std::max(b.endScale.x, 0.0f));
            s.y = std::clamp(s.y, 0.0f, std::max(b.endScale.y, 0.0f));
        } else {
            s.x = std::clamp(s.x, b.endScale.x, kMax);
            s.y = std::clamp(s.y, b.endScale.y, kMax);
        }
        tr->localScale = s;
        return false;
    });

    bufferbufferColorAlpha.Process([dt](BufferColorAlpha& b) {
        engine::SceneObject* sprite = UtilsComponent::Find(b.sprite);
        if (!sprite || b.timeToFinish <= 0) return true;
        b.timeToFinish -= dt;
        const float a = b.timeToFinish <= 0 ? b.alphaEnd : UtilsComponent::Alpha(*sprite) + b.oneStep * dt;
        sprite->setAlpha(std::clamp(a, 0.0f, 1.0f));
        return false;
    });

    const double now = GameWorld().time().time;
    bufferGoRotation.Process([now](BufferGoRotation& b) {
        engine::SceneObject* tr = UtilsComponent::Find(b.tr);
        if (!tr) return true;
        // Reduced in double before narrowing, so a large clock value loses less precision: 10 s at
        // 90 degrees per second is 900, giving 180.
        tr->setRotation(float(std::fmod(now * double(b.speedRotation), 360.0)));
        return false;
    });
}
