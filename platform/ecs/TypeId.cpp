/*
 * Hands out type numbers from one counter, starting at 0.
 */
#include "platform/ecs/TypeId.h"

namespace ecs {

uint32_t NextTypeId() {
    static uint32_t next = 0;
    return next++;
}

} // namespace ecs
