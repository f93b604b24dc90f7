/*
 * Runs one simulated advert from spawn to destruction. Open creates the overlay and stores the
 * caller's callbacks; update counts the time, reports completed once and later calls Close. Close
 * is the only path that reports closed, whether the viewer, the script or the timer asked for it.
 * A teardown from outside skips both callbacks and only gives the controller back.
 */
#include "services/ads/MonoAdsOverlay.h"

#include "core/Level.h"
#include "core/WindowStack.h"
#include "core/utils/U.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <cmath>
#include <string>

namespace {
const bool registered = engine::registerScript<MonoAdsOverlay>("MonoAdsOverlay");
}

MonoAdsOverlay* MonoAdsOverlay::Open(Ending ending, bool closeEarly) {
    if (!Level::scene) return nullptr;
    Vec3 centre = U::PosViewConvertingToPosWorld(engine::Vec2{0.5f, 0.5f});
    engine::SceneObject* object = Level::scene->spawn(kPrefab, {centre.x, centre.y}, false);
    if (!object) return nullptr;
    auto* overlay = object->script<MonoAdsOverlay>();
    if (!overlay) {
        Level::scene->destroy(*object);
        return nullptr;
    }
    // On top of whatever asked for it, for its touches only; it leaves the stack as it goes.
    WindowStack::Open(*object, kPrefab, WindowStack::Kind::TouchOnly);
    overlay->ending_ = std::move(ending);
    overlay->closeEarly_ = closeEarly;
    return overlay;
}

void MonoAdsOverlay::configure(const engine::Fields& fields) {
    fields.requireObject("countdown", countdown_);
    fields.requireObject("close", close_);
    fields.object("bar", bar_);
    fields.object("earned", earned_);
}

void MonoAdsOverlay::awake() {
    if (close_->button) close_->button->onClick = [this] { Close(); };
    if (earned_) earned_->setActive(false);
    ShowCountdown();
    controller_.Hold();
    enableUpdate(true);
}

void MonoAdsOverlay::update(float dt) {
    if (closed_) return;
    // Repeated every frame, so the controller goes off again if other code switched it on during
    // the advert.
    controller_.Hold();
    elapsed_ += dt;
    if (!completed_) {
        remaining_ = std::max(0.0f, kLength - elapsed_);
        ShowCountdown();
        // Tested before completion, so even a single frame that jumps past 5 s ends a scripted
        // early close without completed.
        if (closeEarly_ && elapsed_ >= kViewerCloses) {
            Close();
            return;
        }
        if (remaining_ <= 0) {
            completed_ = true;
            if (earned_) earned_->setActive(true);
            if (ending_.completed) ending_.completed();
        }
        return;
    }
    // elapsed_ is not restarted at completion, so this falls at 5 + 1 = 6 s from the start.
    if (elapsed_ >= kLength + kLinger) Close();
}

void MonoAdsOverlay::Close() {
    if (closed_) return;
    // Set before the callback runs, so a second Close from inside it returns at once and closed is
    // reported only once.
    closed_ = true;
    controller_.Release();
    auto closed = std::move(ending_.closed);
    ending_ = {};
    if (closed) closed();
    scene().destroy(object());
}

void MonoAdsOverlay::onDestroy() {
    // Taken down with the level: nobody waits for it any more, but the controller comes back.
    closed_ = true;
    controller_.Release();
}

// Seconds are rounded up: with 4.2 s left the text reads 5 and the bar is filled to 1 - 4.2 / 5 =
// 0.16.
void MonoAdsOverlay::ShowCountdown() {
    if (countdown_ && countdown_->text)
        countdown_->text->text = completed_ ? std::string() : std::to_string(int(std::ceil(remaining_)));
    if (bar_ && bar_->image) bar_->image->fillAmount = 1 - remaining_ / kLength;
}
