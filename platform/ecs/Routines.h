#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

namespace ecs {

// The scheduler of routines.
//
// Order: the routine pass steps every running routine once, the most recently started first.
// A routine started outside the pass makes its first step in the next pass (that is, the pass
// of the current frame); one started during the pass makes it in the following pass.
//
// Stopping: stop() ends a run at once and destroys its frame (locals included). A routine that
// stops itself, directly or through something it calls, keeps executing until its next wait
// and is destroyed then. Routines tied to an entity are stopped when that entity is released.
//
// Lifetime: handles stay safe to ask forever; the scheduler owns every frame it was given.
class Routines {
public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines();

    RoutineHandle run(Routine routine, Entity tie = kNoEntity);
    void stop(RoutineHandle h);
    bool isRunning(RoutineHandle h) const { return h.slot < live_.size() && live_[h.slot] == h.gen && h.gen != 0; }
    void stopTiedTo(Entity e);
    void stopAll();
    std::size_t runningCount() const { return running_; }

    // The scaled time that second-waits count against; set by the world at each frame.
    void setNow(double now) { now_ = now; }
    double now() const { return now_; }

    // One step of every running routine whose wait is over.
    void pass();

    // Used by the awaiters of Routine.h.
    void suspendFrame(uint32_t slot, Routine::Handle leaf);
    void suspendUntilTime(uint32_t slot, Routine::Handle leaf, double wakeAt);
    void suspendUntilEnded(uint32_t slot, Routine::Handle leaf, RoutineHandle other);
    void suspendUntil(uint32_t slot, Routine::Handle leaf, std::function<bool()> condition);
    void finished(uint32_t slot);

private:
    enum class Wait : uint8_t { Frame, Time, Routine, Condition };

    struct Slot {
        Routine::Handle root;
        Routine::Handle leaf;
        uint32_t gen = 1;
        Wait wait = Wait::Frame;
        bool running = false;
        bool done = false;
        bool stopRequested = false;
        double wakeAt = 0;
        RoutineHandle awaited;
        std::function<bool()> condition;
        Entity tie;
    };

    bool ready(uint32_t slot);
    void step(uint32_t slot);
    void free(uint32_t slot);

    std::vector<Slot> slots_;
    // Per slot: its generation while the run is live, else 0. Kept apart from the slots so the
    // scheduler's many "is it running?" questions touch 4 bytes each.
    std::vector<uint32_t> live_;
    std::vector<uint32_t> freeSlots_;
    std::vector<RoutineHandle> order_; // start order; ended runs are dropped after each pass
    std::size_t running_ = 0;
    std::size_t tied_ = 0;
    bool orderHasEnded_ = false;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t current_ = kNone;
    double now_ = 0;
};

} // namespace ecs
