#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}

// Types a text out letter by letter ("MonoTextLetterByLetter"; fields "txt" (path of the text
// object), "timerDelayOutTxt", "timerWaitChar" (seconds)). Its routine starts once, at set-up:
// it waits until the text has content, takes the content, empties and shows the text, waits
// timerDelayOutTxt, then appends one letter (a UTF-8 character, or a whole rich-text tag) every
// timerWaitChar seconds. Enabling hides the text; disabling stops the routine.
class MonoTextLetterByLetter : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    float timerDelayOutTxt = 0;
    float timerWaitChar = 0.03f;
    engine::SceneObject* txt = nullptr;
    ecs::RoutineHandle handleCoroutine;

private:
    ecs::Routine TypeOut();
};
