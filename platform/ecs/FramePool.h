#pragma once

#include <cstddef>

namespace ecs {

// Free lists of coroutine frames by size class. Triggers are restarted every frame or two, so
// their frames are recycled instead of going through the general heap each time.
// Main thread only, like everything in the framework.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* p, std::size_t size) noexcept;

} // namespace ecs
