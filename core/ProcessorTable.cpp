/*
 * Holds one factory slot per processor row; Provide fills a slot, and Register builds its
 * processor and hands it to the world.
 */
#include "core/ProcessorTable.h"

#include <array>

#include "core/ProcessorAI.h"
#include "core/ProcessorMonoCached.h"

namespace ProcessorTable {
namespace {

std::array<ProcessorFactory, kRows>& Factories() {
    // A slot left empty here makes Register return false until Provide fills it.
    static std::array<ProcessorFactory, kRows> rows = [] {
        std::array<ProcessorFactory, kRows> r;
        r[int(ProcessorRow::ProcessorMonoCached) - 1] = [] { return std::make_unique<ProcessorMonoCached>(); };
        r[int(ProcessorRow::ProcessorAI) - 1] = [] { return std::make_unique<ProcessorAI>(); };
        return r;
    }();
    return rows;
}

} // namespace

void Provide(ProcessorRow row, ProcessorFactory factory) {
    // Rows count from 1 and slots from 0, so ProcessorAI (row 4) sits in slot 3.
    Factories()[std::size_t(int(row) - 1)] = std::move(factory);
}

bool Register(ecs::World& world, ProcessorRow row) {
    const ProcessorFactory& f = Factories()[std::size_t(int(row) - 1)];
    if (!f) return false;
    world.addProcessor(f());
    return true;
}

} // namespace ProcessorTable
