/*
 * Shows the loading bar and starts the level load from a routine. setup registers the object and
 * runs LoadLevel, which waits, plays the opening clip, then asks SceneChange for the level and
 * passes its progress to the bar. The overridden view methods let the level's start routine take
 * over the same bar and swap the cameras.
 */
#include "world/MonoLoad.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "world/SceneChange.h"

namespace {

const bool registered = engine::registerScript<MonoLoad>("MonoLoad");

constexpr int kLevelScene = 1;

} // namespace

void MonoLoad::configure(const engine::Fields& fields) {
    fields.requireObject("image", image_);
    fields.object("animator", animator_);
    fields.requireObject("selfCamera", selfCamera_);
    mainCameraPath_ = fields.require<std::string>("mainCamera");
}

void MonoLoad::awake() {
    if (!animator_) animator_ = &object();
    // A target without the needed part is dropped to null here, so later code tests only the
    // pointer.
    if (image_ && !image_->image) image_ = nullptr;
    if (animator_ && !animator_->animator) animator_ = nullptr;
}

void MonoLoad::setup() {
    ID::monoLoad = this;
    SetLoadingFill(0);
    GameWorld().run(LoadLevel(&scene(), object().id()));
}

void MonoLoad::onDestroy() {
    // Another loader may have registered since; its entry must stay.
    if (ID::monoLoad == this) ID::monoLoad = nullptr;
}

// Static, and holding an id instead of this, so the routine can outlast the object without
// touching it.
ecs::Routine MonoLoad::LoadLevel(engine::Scene* scene, engine::ObjectId self) {
    // The object is looked up again after every wait: a scene end may have taken it.
    auto live = [scene, self]() -> MonoLoad* {
        engine::SceneObject* object = scene->find(self);
        return object ? object->script<MonoLoad>() : nullptr;
    };
    co_await ecs::WaitSeconds{1};
    if (MonoLoad* load = live()) load->PlayLoadingAnimation("animOnScreen");
    co_await ecs::WaitSeconds{0.5};
    if (!live()) co_return;
    SceneChange::LoadScene(kLevelScene, [live](float progress) {
        if (MonoLoad* load = live()) load->HandleLoading(progress);
    });
}

// A finished scene load, progress 1, leaves the bar half full.
void MonoLoad::HandleLoading(float progress) { SetLoadingFill(progress * 0.5f); }

void MonoLoad::SetLoadingFill(float fill) {
    if (image_) image_->image->fillAmount = fill;
}

float MonoLoad::fill() const { return image_ ? image_->image->fillAmount : 0; }

void MonoLoad::PlayLoadingAnimation(std::string_view clip) {
    if (animator_) animator_->animator->play(clip);
}

void MonoLoad::ActivateMainCamera() {
    if (engine::SceneObject* camera = scene().find(std::string_view(mainCameraPath_))) camera->setActive(true);
}

void MonoLoad::DeactivateLoaderCamera() {
    if (selfCamera_) selfCamera_->setActive(false);
}
