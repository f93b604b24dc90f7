#pragma once

// Provides the processor table's rows of effects and movement: ProcessorBuffers,
// ProcessorBuffersMove, ProcessorMoveBezier and ProcessingMoveRb. Call before the level starts.
void ProvideMotionProcessors();
