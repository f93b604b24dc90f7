#pragma once

#include <functional>

#include "core/utils/Vec3.h"

// A push of the entity's rigid body (its ComponentObject's rb2D): one impulse of
// direction × impulseForce (x, y; world units) at the structural pass after the component is
// added, then a timer of timeToFinish seconds of physics steps. When it runs out the component
// is removed, or, with a callback, the callback is called at every physics step until it
// removes the component (or releases the entity). Reset on release: callBack empty.
struct ComponentMoveRbImpulse {
    float impulseForce = 0;
    Vec3 direction;
    float timeToFinish = 0; // infinity: a push that never ends by itself
    std::function<void()> callBack;

    void ComponentInit(float impulseForce_, Vec3 direction_, float timeToFinish_,
                       std::function<void()> callBackAction) {
        impulseForce = impulseForce_;
        direction = direction_;
        timeToFinish = timeToFinish_;
        callBack = std::move(callBackAction);
    }
    void Reset() { callBack = nullptr; }
};
