#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/ecs/Coroutine.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/FramePool.h"

namespace ecs {

class Routines;

// Names one run of a routine. The slot's generation moves on when the run ends, so an old
// handle never reports or stops a later routine that reuses the slot. The default handle
// names nothing and is never running.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t gen = 0;
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;
};

// A resumable routine: a C++20 coroutine returning Routine. It does nothing until it is either
// handed to Routines::run (World::run), which schedules it, or awaited from inside another
// routine, which runs it inline as part of the caller: `co_await Wait::Add(cond);` resumes the
// caller in the very step in which the awaited routine ends.
//
// Inside a routine:
//   co_await NextFrame{};          resume at the next routine pass
//   co_await WaitSeconds{t};       resume at the first pass at which t seconds of scaled time
//                                  have gone by (t <= 0: the next pass)
//   co_await WaitUntilTime{at};    resume once the scaled clock reaches `at`
//   co_await WaitRoutine{handle};  resume once that run has ended (at once if it already has)
//   co_await WaitUntil{cond};      resume at the first later pass at which cond() is true
//   co_await otherRoutine();       run it inline, continue when it ends
//
// A routine must not keep a raw pointer to component data across a wait: keep the entity
// handle and test that it exists afterwards. Frames come from a pool (FramePool.h).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routines* owner = nullptr;
        uint32_t slot = 0;
        std::coroutine_handle<> parent; // set while run inline by an awaiting routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); }

        static void* operator new(std::size_t n) { return AllocateFrame(n); }
        static void operator delete(void* p, std::size_t n) noexcept { FreeFrame(p, n); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    explicit operator bool() const { return bool(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting runs the routine inline; see above.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        auto& p = h_.promise();
        p.parent = caller;
        p.owner = caller.promise().owner;
        p.slot = caller.promise().slot;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume at the first pass at which the scaled clock has reached `time` (World::time().time).
struct WaitUntilTime {
    double time;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

} // namespace ecs
