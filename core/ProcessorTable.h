#pragma once

#include <functional>
#include <memory>

#include "platform/ecs/Processor.h"
#include "platform/ecs/World.h"

// The game's processors in registration order, which is the order in which game logic runs in
// every frame. Each subsystem provides the processor of its row (from app's wiring, so that this
// folder includes no subsystem); a row nobody provided is skipped. Rows 1 and 4 are built here.
enum class ProcessorRow {
    ProcessorMonoCached = 1,
    ProcessorAnimator = 2,
    ProcessorUIButton = 3,
    ProcessorAI = 4,
    ProcessorBuffers = 5,
    ProcessorBuffersMove = 6,
    ProcessorMoveBezier = 7,
    ProcessingMoveRb = 8,
    ProcessorChiefWorkerGrid = 9,
    ProcessorCamera = 10,
    ProcessorHit = 11,
};

using ProcessorFactory = std::function<std::unique_ptr<ecs::Processor>()>;

namespace ProcessorTable {

constexpr int kRows = 11;

// Replaces the factory of a row; an empty factory leaves the row out.
void Provide(ProcessorRow row, ProcessorFactory factory);
// Registers the row's processor with the world when it has a factory; false otherwise.
bool Register(ecs::World& world, ProcessorRow row);

} // namespace ProcessorTable
