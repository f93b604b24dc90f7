/*
 * Schedules coroutines in reusable slots. Awaiters record in the slot which frame to resume (the
 * leaf) and what it waits for; pass() checks that wait and step() resumes the leaf. A routine
 * awaited inline shares its caller's slot, so the root stays the run's owner while the leaf moves.
 * When the root ends or a stop was requested, step() frees the slot.
 */
#include "platform/ecs/Routines.h"

#include <algorithm>

namespace ecs {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // An inline routine hands control straight back to its caller within the same step; only a
    // root, which has no parent, marks the run as done.
    if (p.parent) return p.parent;
    if (p.owner) p.owner->finished(p.slot);
    return std::noop_coroutine();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().owner->suspendFrame(h.promise().slot, h);
}

// With now() at 10.0, a wait of 0.5 gives a wake time of 10.5: a pass at 10.4 leaves the routine
// waiting, one at 10.6 resumes it.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto* owner = h.promise().owner;
    if (seconds <= 0)
        owner->suspendFrame(h.promise().slot, h);
    else
        owner->suspendUntilTime(h.promise().slot, h, owner->now() + seconds);
}

void WaitUntilTime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().owner->suspendUntilTime(h.promise().slot, h, time);
}

bool WaitRoutine::await_suspend(Routine::Handle h) const noexcept {
    auto* owner = h.promise().owner;
    // Returning false resumes the caller at once, without giving up its step.
    if (!owner->isRunning(routine)) return false;
    owner->suspendUntilEnded(h.promise().slot, h, routine);
    return true;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().owner->suspendUntil(h.promise().slot, h, std::move(condition));
}

Routines::~Routines() { stopAll(); }

RoutineHandle Routines::run(Routine routine, Entity tie) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint32_t idx;
    if (!freeSlots_.empty()) {
        idx = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        idx = uint32_t(slots_.size());
        slots_.emplace_back();
        live_.push_back(0);
    }
    Slot& s = slots_[idx];
    // Both start as the same frame; root remains the one to destroy, while leaf follows the
    // innermost suspended routine.
    s.root = s.leaf = h;
    s.wait = Wait::Frame;
    s.running = true;
    s.done = s.stopRequested = false;
    s.tie = tie;
    if (!tie.isNone()) ++tied_;
    h.promise().owner = this;
    h.promise().slot = idx;
    ++running_;
    live_[idx] = s.gen;
    RoutineHandle handle{idx, s.gen};
    order_.push_back(handle);
    return handle;
}

void Routines::stop(RoutineHandle h) {
    if (!isRunning(h)) return;
    // The current run's frame is still executing and can't be destroyed here, so step() frees it
    // once control returns. Zeroing live_ makes isRunning() false right away.
    if (h.slot == current_) {
        slots_[h.slot].stopRequested = true;
        live_[h.slot] = 0;
    } else
        free(h.slot);
}

void Routines::stopTiedTo(Entity e) {
    if (tied_ == 0 || e.isNone()) return;
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].running && slots_[i].tie == e) stop({i, slots_[i].gen});
}

void Routines::stopAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].running) stop({i, slots_[i].gen});
}

void Routines::free(uint32_t idx) {
    Slot& s = slots_[idx];
    Routine::Handle root = s.root;
    s.root = s.leaf = {};
    s.condition = nullptr;
    s.running = false;
    live_[idx] = 0;
    if (!s.tie.isNone()) --tied_;
    s.tie = kNoEntity;
    // Moves the generation on before the slot can be reused: handle {3, 1} no longer matches once
    // slot 3 is at generation 2.
    ++s.gen;
    --running_;
    freeSlots_.push_back(idx);
    orderHasEnded_ = true;
    // Destroying the frame may run destructors that call back into the scheduler; the slot is
    // already free by then.
    if (root) root.destroy();
}

void Routines::suspendFrame(uint32_t slot, Routine::Handle leaf) {
    Slot& s = slots_[slot];
    s.leaf = leaf;
    s.wait = Wait::Frame;
}

void Routines::suspendUntilTime(uint32_t slot, Routine::Handle leaf, double wakeAt) {
    Slot& s = slots_[slot];
    s.leaf = leaf;
    s.wait = Wait::Time;
    s.wakeAt = wakeAt;
}

void Routines::suspendUntilEnded(uint32_t slot, Routine::Handle leaf, RoutineHandle other) {
    Slot& s = slots_[slot];
    s.leaf = leaf;
    s.wait = Wait::Routine;
    s.awaited = other;
}

void Routines::suspendUntil(uint32_t slot, Routine::Handle leaf, std::function<bool()> condition) {
    Slot& s = slots_[slot];
    s.leaf = leaf;
    s.wait = Wait::Condition;
    s.condition = std::move(condition);
}

void Routines::finished(uint32_t slot) { slots_[slot].done = true; }

bool Routines::ready(uint32_t idx) {
    Slot& s = slots_[idx];
    switch (s.wait) {
    case Wait::Frame: return true;
    case Wait::Time: return now_ >= s.wakeAt;
    case Wait::Routine: return !isRunning(s.awaited);
    case Wait::Condition: {
        // The condition may start or stop routines, so the slot is looked up again afterwards.
        const uint32_t gen = s.gen;
        // Moved out because the call may free this slot or grow slots_, which would destroy or
        // move the function while it runs.
        std::function<bool()> condition = std::move(s.condition);
        bool yes = condition();
        Slot& again = slots_[idx];
        const bool same = again.gen == gen && again.running;
        if (same && !yes) again.condition = std::move(condition);
        return yes && same;
    }
    }
    return false;
}

void Routines::step(uint32_t idx) {
    current_ = idx;
    Routine::Handle leaf = slots_[idx].leaf;
    leaf.resume();
    current_ = kNone;
    // The resumed routine may have started others and made slots_ reallocate, so the reference is
    // taken only now.
    Slot& s = slots_[idx];
    if (s.done || s.stopRequested) free(idx);
}

void Routines::pass() {
    // Runs started during this pass are appended past the starting size and wait for the next one.
    for (std::size_t i = order_.size(); i-- > 0;) {
        RoutineHandle h = order_[i];
        if (!isRunning(h)) continue;
        if (ready(h.slot) && isRunning(h)) step(h.slot);
    }
    // Erasing waits until the walk is over, since it would shift the entries that the index still
    // has to reach.
    if (orderHasEnded_) {
        std::erase_if(order_, [this](RoutineHandle h) { return !isRunning(h); });
        orderHasEnded_ = false;
    }
}

} // namespace ecs
