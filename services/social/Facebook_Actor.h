#pragma once

#include "core/ActorMono.h"
#include "core/ID.h"

#include <string>

class MonoButtonTrue;
class MonoTxtTrue;

// The social sign-in button ("Facebook_Actor", registered as ID.actorFB). Fields:
// "monoButtonTrue" (the button, a MonoButtonTrue) and "monoTxtTrue" (its text, a MonoTxtTrue);
// both paths below this object; "plate", optional, the board they stand on, which the cars of
// the top street pass behind. Hidden once signed in; otherwise shown, button and text, exactly
// while the game state is GlobalState_None (203). A tap opens "bannerFacebook": close, or
// accept and sign in (FacebookScript::FBLogin).
class Facebook_Actor : public ActorMono {
public:
    static constexpr const char* kBanner = "bannerFacebook";
    static constexpr double kLoginDelay = 0.2;

    void configure(const engine::Fields& fields) override;

    // The button, its text and its plate.
    void Show(bool show);
    void OpenBanner();

    MonoButtonTrue* monoButtonTrue = nullptr;
    MonoTxtTrue* monoTxtTrue = nullptr;

protected:
    void Setup() override;
    void OnDestroyActor() override;

private:
    engine::SceneObject* button_ = nullptr;
    engine::SceneObject* text_ = nullptr;
    engine::SceneObject* plate_ = nullptr;
};

namespace ID {
inline constexpr SessionPointer<Facebook_Actor> actorFB{};
}
