#include "platform/ecs/FramePool.h"

#include <array>
#include <new>
#include <vector>

namespace ecs {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32; // frames up to 2 KiB are pooled

struct Pool {
    std::array<std::vector<void*>, kClasses> free;
};

// Never destroyed: worlds with live routines may be destroyed at exit after any other static.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

} // namespace

void* AllocateFrame(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    auto& list = ThePool().free[c];
    if (list.empty()) return ::operator new(c* kGrain);
    void* p = list.back();
    list.pop_back();
    return p;
}

void FreeFrame(void* p, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto& list = ThePool().free[c];
    try {
        list.push_back(p);
    } catch (...) {
        ::operator delete(p);
    }
}

} // namespace ecs
