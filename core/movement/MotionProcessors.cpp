/*
 * Hands the processor table one factory for each row of effects and movement.
 */
#include "core/movement/MotionProcessors.h"

#include <memory>

#include "core/ProcessorTable.h"
#include "core/effects/ProcessorBuffers.h"
#include "core/effects/ProcessorBuffersMove.h"
#include "core/movement/ProcessingMoveRb.h"
#include "core/movement/ProcessorMoveBezier.h"

// Factories are passed instead of finished processors because constructors such as
// ProcessingMoveRb's already listen to a group of GameWorld(), so they should run only when the
// table asks for the processor.
void ProvideMotionProcessors() {
    ProcessorTable::Provide(ProcessorRow::ProcessorBuffers, [] { return std::make_unique<ProcessorBuffers>(); });
    ProcessorTable::Provide(ProcessorRow::ProcessorBuffersMove,
                            [] { return std::make_unique<ProcessorBuffersMove>(); });
    ProcessorTable::Provide(ProcessorRow::ProcessorMoveBezier, [] { return std::make_unique<ProcessorMoveBezier>(); });
    ProcessorTable::Provide(ProcessorRow::ProcessingMoveRb, [] { return std::make_unique<ProcessingMoveRb>(); });
}
