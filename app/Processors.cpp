/*
 * Calls the subsystems' own registration functions from one place, so that code which needs the
 * processor table filled does not have to include their headers.
 */
#include "app/Processors.h"

#include "characters/animation/ProcessorAnimator.h"
#include "characters/animation/collectAnim.h"
#include "core/input/ProcessorHit.h"
#include "core/movement/MotionProcessors.h"
#include "ui/buttons/ProcessorUIButton.h"
#include "ui/camera/ProcessorCamera.h"

namespace app {

void RegisterProcessors() {
    RegisterAnimatorProcessor();
    RegisterUIButtonProcessor();
    ProvideMotionProcessors();
    RegisterCameraProcessor();
    RegisterHitProcessor();
}

void CollectAnimSetup() { collectAnim::setup(); }

} // namespace app
