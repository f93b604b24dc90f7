#pragma once

#include <cstdint>

namespace ecs {

// A small dense number per type, handed out on first use; indexes the world's per-type tables.
uint32_t NextTypeId();

template <class T>
uint32_t TypeId() {
    static const uint32_t id = NextTypeId();
    return id;
}

} // namespace ecs
