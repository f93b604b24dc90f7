#include "core/ProcessorMonoCached.h"

void ProcessorMonoCached::step(float) {
    std::vector<IMonoPostSetup*> due;
    due.swap(elements);
    for (IMonoPostSetup* e : due) e->MonoPostSetup();
}
