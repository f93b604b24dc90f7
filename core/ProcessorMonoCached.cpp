/*
 * Runs the queued MonoPostSetup calls on a swapped-out list, so they can queue more.
 */
#include "core/ProcessorMonoCached.h"

void ProcessorMonoCached::step(float) {
    std::vector<IMonoPostSetup*> due;
    due.swap(elements.get());
    for (IMonoPostSetup* e : due) e->MonoPostSetup();
}
