#pragma once

#include "platform/engine/Script.h"
#include "services/ControllerHold.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

// The social network's own screen, simulated by a dialog of ours ("MonoSocialDialog" on the
// prefab "Social Dialog"): a full-screen cover with a title, a text and two buttons, asking to
// sign in or to post the game's link. Accept or cancel answers once and takes the dialog down.
// While it is on screen the touch controller is off, so no tap reaches the city behind it.
//
// Fields: "title", "text", "acceptText" (texts), "accept", "cancel" (objects with an engine
// button); all paths below the dialog.
class MonoSocialDialog : public engine::Script {
public:
    static constexpr const char* kPrefab = "Social Dialog";
    enum class Kind { SignIn, Share };

    // Spawns the dialog over the view of the level; null without a level or the prefab.
    static MonoSocialDialog* Open(Kind kind, std::function<void(bool accepted)> answer);

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void onDestroy() override;

    void Answer(bool accepted);

private:
    void ShowTexts(Kind kind);

    engine::SceneObject* title_ = nullptr;
    engine::SceneObject* text_ = nullptr;
    engine::SceneObject* acceptText_ = nullptr;
    engine::SceneObject* accept_ = nullptr;
    engine::SceneObject* cancel_ = nullptr;
    std::function<void(bool)> answer_;
    ControllerHold controller_;
    bool answered_ = false;
};
