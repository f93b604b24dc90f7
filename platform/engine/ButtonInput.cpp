/*
 * Turns one touch into button presses and clicks. A touch's start and end each search the scene
 * afresh for the topmost button under the point, and the id remembered at the start decides
 * whether the end counts as a click. Moves in between change nothing, so a touch may leave the
 * button and come back.
 */
#include "platform/engine/ButtonInput.h"

#include "platform/engine/Scene.h"

#include <cmath>
#include <tuple>

namespace engine {

namespace {

bool covers(const SceneObject& o, Vec2 size, Vec2 world) {
    // In the button's own frame, so turned and scaled buttons are hit where they are drawn.
    const Vec2 local = o.worldMatrix().inverse().apply(world);
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

} // namespace

SceneObject* buttonAt(const Scene& scene, Vec2 world, const ButtonFilter& takes) {
    SceneObject* best = nullptr;
    std::tuple<int, int, int> bestKey{-1, 0, 0};
    int sequence = 0;
    scene.forEach(
        [&](SceneObject& o) {
            ++sequence;
            if (!o.button || !o.button->enabled || !o.button->interactable) return;
            const Sorting* sorting = nullptr;
            // An image that is disabled or does not cover the point still leaves the sprite to be
            // tried.
            if (o.image && o.image->enabled && covers(o, o.image->size, world))
                sorting = &o.image->sorting;
            else if (o.sprite && o.sprite->enabled && covers(o, o.sprite->size, world))
                sorting = &o.sprite->sorting;
            if (!sorting || (takes && !takes(o))) return;
            // Compared left to right: layer index, then order, then visiting sequence, so (2, 0,
            // 5) beats (1, 9, 8), and on equal sorting the button visited later wins.
            const std::tuple<int, int, int> key{scene.layers().index(sorting->layer), sorting->order, sequence};
            if (!best || key > bestKey) {
                best = &o;
                bestKey = key;
            }
        },
        true);
    return best;
}

SceneObject* ButtonInput::feed(Scene& scene, const CameraView& view, const present::Touch& touch,
                               const ButtonFilter& takes) {
    using present::TouchPhase;
    switch (touch.phase) {
    case TouchPhase::Began: {
        SceneObject* b = buttonAt(scene, view.screenToWorld({touch.x, touch.y}), takes);
        // The id is kept, not the pointer, so nothing dangles if the object goes before the touch
        // ends. Starting on no button stores 0.
        pressed_ = b ? b->id() : 0;
        if (b) b->button->press();
        return nullptr;
    }
    case TouchPhase::Ended: {
        SceneObject* b = buttonAt(scene, view.screenToWorld({touch.x, touch.y}), takes);
        const bool same = b && b->id() == pressed_;
        // Cleared before the click handler runs, so one press gives at most one click.
        pressed_ = 0;
        if (same && b->button->click()) return b;
        return nullptr;
    }
    case TouchPhase::Cancelled: pressed_ = 0; return nullptr;
    case TouchPhase::None:
    case TouchPhase::Moved:
    case TouchPhase::Stationary: return nullptr;
    }
    return nullptr;
}

} // namespace engine
