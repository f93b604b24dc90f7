#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class MonoUIButtonNoSignals;

// The label widget of a purchase-style banner ("MonoUI_bannerPurchaseSmall"; fields
// "spriteLebelsArr" (paths of the label sprites, indexed by the openers), "goOkActorView",
// "goCancelActorView" (paths of the OK and cancel button objects, each with a
// MonoUIButtonNoSignals; either may be absent)). At set-up the labels are hidden and both button
// objects activated; the labels are hidden again when the banner is destroyed.
class MonoUI_bannerPurchaseSmall : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onDestroy() override;

    // Every label sprite's renderer on or off.
    void ShowImg(bool boolIn);
    MonoUIButtonNoSignals* Ok() const;
    MonoUIButtonNoSignals* Cancel() const;

    std::vector<engine::SceneObject*> spriteLebelsArr;
    engine::SceneObject* goOkActorView = nullptr;
    engine::SceneObject* goCancelActorView = nullptr;
};
