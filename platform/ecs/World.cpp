/*
 * Creates and releases entities, sorts them into groups by the components they hold, and drives
 * processors, routines and the clock. A release reaches the groups only later: changed ids collect
 * in a dirty list, and structuralPass() turns that list into joins and leaves, calls the group
 * handlers, resets records and frees ids, in that order. beginFrame() has to come before
 * stepProcessors(), which hands out the delta computed there.
 */
#include "platform/ecs/World.h"

namespace ecs {

World::World() {
    // Id 0 is never handed out, so no real entity is all-zero.
    age_.push_back(0);
    alive_.push_back(0);
    dirtyFlag_.push_back(0);
    tags_.emplace_back();
}

World::~World() { clear(); }

Entity World::create() {
    uint32_t id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        // The four per-id tables grow together, so one id indexes them all.
        id = uint32_t(age_.size());
        age_.push_back(0);
        alive_.push_back(0);
        dirtyFlag_.push_back(0);
        tags_.emplace_back();
    }
    alive_[id] = 1;
    ++aliveCount_;
    return {id, age_[id]};
}

void World::release(Entity e) {
    if (!exists(e)) return;
    alive_[e.id] = 0;
    // Makes old handles stale at once: after {7, 2} is released, the next entity with id 7 is {7,
    // 3}.
    ++age_[e.id];
    --aliveCount_;
    tags_[e.id] = {};
    for (auto& s : storages_)
        if (s && s->has(e.id)) s->removeDeferred(e.id);
    markDirty(e.id);
    releasedIds_.push_back(e.id);
    routines_.stopTiedTo(e);
    // Listeners get the old handle when the entity is already dead, so releasing it again from
    // here does nothing.
    for (std::size_t i = 0; i < releaseListeners_.size(); ++i) releaseListeners_[i](e);
}

void World::markDirty(uint32_t id) {
    if (dirtyFlag_[id]) return;
    dirtyFlag_[id] = 1;
    dirty_.push_back(id);
}

bool World::addTag(Entity e, uint16_t tag) {
    if (!exists(e)) return false;
    auto& slots = tags_[e.id];
    TagSlot* empty = nullptr;
    // Looks at every slot before using an empty one, because removeTag() can leave a gap in front
    // of the slot that already counts this tag.
    for (auto& s : slots) {
        if (s.count > 0 && s.tag == tag) {
            ++s.count;
            return true;
        }
        if (s.count == 0 && !empty) empty = &s;
    }
    if (!empty) return false;
    *empty = {tag, 1};
    return true;
}

int World::tagCount(Entity e, uint16_t tag) const {
    if (!exists(e)) return 0;
    for (const auto& s : tags_[e.id])
        if (s.count > 0 && s.tag == tag) return s.count;
    return 0;
}

// Drops the whole count: after three addTag() calls, one removeTag() leaves 0.
void World::removeTag(Entity e, uint16_t tag) {
    if (!exists(e)) return;
    for (auto& s : tags_[e.id])
        if (s.count > 0 && s.tag == tag) s = {};
}

bool World::matches(const Group& g, uint32_t id) const {
    if (!alive_[id]) return false;
    for (uint32_t t : g.types_)
        if (!storages_[t]->has(id)) return false;
    return true;
}

Group& World::groupOf(std::vector<uint32_t> types) {
    // Sorted and without duplicates, {5, 2, 5} and {2, 5} name the same group.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    for (auto& g : groups_)
        if (g->types_ == types) return *g;
    groups_.push_back(std::unique_ptr<Group>(new Group(std::move(types))));
    Group& g = *groups_.back();
    // Entities that already qualify join now; the handlers hear of them at the next pass.
    for (uint32_t id = 1; id < alive_.size(); ++id)
        if (matches(g, id)) g.join({id, age_[id]});
    return g;
}

Processor& World::addProcessor(std::unique_ptr<Processor> p) {
    processors_.push_back(std::move(p));
    return *processors_.back();
}

void World::structuralPass() {
    TT_CONTRACT(!inStructuralPass_, "a structural pass started inside a structural pass");
    inStructuralPass_ = true;
    for (auto& s : storages_)
        if (s) s->takeDueResets();
    // Both lists are taken over before any handler runs, so what handlers release or change waits
    // for the next pass.
    std::vector<uint32_t> released;
    released.swap(releasedIds_);
    std::vector<uint32_t> dirty;
    dirty.swap(dirty_);

    // Only the final state counts: an entity that gained and lost a component since the last pass
    // causes no event.
    for (uint32_t id : dirty) {
        dirtyFlag_[id] = 0;
        for (auto& g : groups_) {
            bool want = matches(*g, id);
            if (want && !g->isMember(id))
                g->join({id, age_[id]});
            else if (!want && g->isMember(id))
                g->leave({id, age_[id]});
        }
    }
    bool events = false;
    for (auto& g : groups_) {
        g->compact();
        events = events || g->hasEvents();
    }
    if (events) {
        for (std::size_t i = 0; i < processors_.size(); ++i) {
            Processor* p = processors_[i].get();
            for (std::size_t k = 0; k < p->groups_.size(); ++k)
                if (p->groups_[k]->hasEvents()) p->onGroupEvents(*p->groups_[k]);
        }
        for (auto& g : groups_) g->clearEvents();
    }
    for (auto& s : storages_)
        if (s) s->applyResets();
    // Ids return last, once groups and records have let go of the old entity. A slot released at
    // age 65534 now has the tombstone age 65535 and is never reused.
    for (uint32_t id : released)
        if (age_[id] != kTombstoneAge) freeIds_.push_back(id);
    // Keep the dirty list's capacity: most frames change nothing.
    if (dirty_.empty()) dirty_.swap(dirty), dirty_.clear();
    inStructuralPass_ = false;
}

void World::routinePass() {
    inRoutinePass_ = true;
    routines_.pass();
    inRoutinePass_ = false;
}

void World::stepProcessors() {
    // The size is read again each round, so a processor added during a step still runs in this
    // frame.
    for (std::size_t i = 0; i < processors_.size(); ++i) {
        processors_[i]->step(time_.delta);
        structuralPass();
    }
}

void World::fixedStep(float dt) {
    for (std::size_t i = 0; i < processors_.size(); ++i) {
        processors_[i]->fixedStep(dt);
        structuralPass();
    }
}

void World::beginFrame(float unscaledDelta) {
    time_.unscaledDelta = unscaledDelta;
    time_.delta = unscaledDelta * time_.timeScale;
    time_.time += time_.delta;
    time_.unscaledTime += unscaledDelta;
    ++time_.frame;
    routines_.setNow(time_.time);
}

namespace {
// Both parameters are taken by value and live in the coroutine frame, so they outlast the call to
// delay().
Routine DelayedCall(double at, std::function<void()> action) {
    co_await WaitUntilTime{at};
    action();
}
} // namespace

RoutineHandle World::delay(double seconds, std::function<void()> action) {
    // Counted from now, not from the routine's first step.
    return run(DelayedCall(time_.time + seconds, std::move(action)));
}

void World::clear() {
    TT_CONTRACT(!inRoutinePass_ && !inStructuralPass_, "World::clear inside a pass: end a scene between frames");
    routines_.stopAll();
    for (uint32_t id = 1; id < alive_.size(); ++id)
        if (alive_[id]) release({id, age_[id]});
    structuralPass();
    // A second pass frees the ids released by the handlers of the first.
    structuralPass();
    // Processors go only after the passes, so their handlers hear of the removals, and before the
    // groups, to which they hold plain pointers.
    processors_.clear();
    routines_.stopAll();
    groups_.clear();
    watchers_.clear();
    signals_.clear();
}

} // namespace ecs
