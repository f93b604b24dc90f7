#pragma once

#include "platform/engine/Script.h"
#include "ui/buttons/Legat.h"

#include <string>

namespace engine {
class SceneObject;
}

// One tab of the shop panel ("MonoBookmarkObserver"; fields "sr0", "sr1", "sr2": paths). A press
// on the tab's button calls `legat`, then marks the tab selected. The look follows the mark: sr0
// (the tab's icon) at alpha 1 when selected and 0.5 when not, sr1 shown only when selected, sr2
// only when not.
class MonoBookmarkObserver : public engine::Script {
public:
    static constexpr float kUnselectedAlpha = 0.5f;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onDestroy() override;

    void OnButtonLegat();
    bool onButton() const { return onButton_; }
    void onButton(bool selected);

    Legat legat;
    engine::SceneObject *sr0 = nullptr, *sr1 = nullptr, *sr2 = nullptr;

private:
    void ShowLook();
    bool onButton_ = false;
};
