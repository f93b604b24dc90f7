#include "core/LoadGame1.h"

#include "core/GameWorld.h"
#include "core/ProcessorAI.h"

#include <algorithm>

ecs::Routine LoadGame1(LoadGame1View* view) {
    co_await ecs::NextFrame{};
    if (view) view->SetLoadingFill(0.5f);
    float t = 0;
    while (t < 5) {
        t += GameWorld().time().delta;
        // The last delta can carry t past 5 (by a rounding error at least): never more than full.
        if (view) view->SetLoadingFill(std::clamp(t / 5 * 0.5f + 0.5f, 0.0f, 1.0f));
        co_await ecs::NextFrame{};
    }
    if (view) view->PlayLoadingAnimation("animOffScreen");
    co_await ecs::WaitSeconds{0.5};
    if (view) view->ActivateMainCamera();
    co_await ecs::WaitSeconds{0.3};
    if (view) view->DeactivateLoaderCamera();
    ProcessorAI::onWorkStarter = true;
}
