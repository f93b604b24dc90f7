#pragma once

#include <string_view>

#include "platform/ecs/Routine.h"

// What the level start routine drives: the loading screen and the two cameras.
class LoadGame1View {
public:
    virtual ~LoadGame1View() = default;
    virtual void SetLoadingFill(float fill) = 0;
    virtual void PlayLoadingAnimation(std::string_view clip) = 0;
    virtual void ActivateMainCamera() = 0;
    virtual void DeactivateLoaderCamera() = 0;
};

// The level start: the bar goes from 0.5 to 1 over 5 s of play time, the loading screen leaves,
// the main camera comes on, and 0.8 s after the bar is full behaviours may run
// (ProcessorAI::onWorkStarter). `view` may be null (nothing to show, same timing).
ecs::Routine LoadGame1(LoadGame1View* view);
