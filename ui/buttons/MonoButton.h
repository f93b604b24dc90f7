#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// A list of banner buttons ("MonoButton"; field "buttons": paths of objects with an engine
// button, usually carrying MonoUIButtonNoSignals). All of them are switched off at set-up and
// each time the object is enabled or disabled; only an explicit Show(true) switches them on.
// Switching a button off disables its object's image and its interactable flag.
class MonoButton : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    void Show(bool boolIn);
    // The widget of button `index`, null when out of range or absent.
    class MonoUIButtonNoSignals* NoSignals(size_t index) const;

    std::vector<engine::SceneObject*> buttons;
};
