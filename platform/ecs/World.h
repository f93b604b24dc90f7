#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/contract/Contract.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"
#include "platform/ecs/Routines.h"
#include "platform/ecs/Signals.h"
#include "platform/ecs/Storage.h"
#include "platform/ecs/Time.h"
#include "platform/ecs/TypeId.h"
#include "platform/ecs/Watchers.h"

namespace ecs {

// The owner of one scene's entities, storages, groups, processors, routines, watchers and
// signal receivers. Main thread only.
//
// Entities: ids start at 1 (the all-zero handle is "none"). release() bumps the id's age at once,
// so the handle stops existing, its tags go and its tied routines stop at once; its components
// leave their groups at the next structural pass and the records are reset at the end of it.
// The id is reused only after that pass, and never once its age reaches kTombstoneAge, so no
// handle ever names a later entity of its slot. Every operation on a handle that does not exist does
// nothing (add<T> then hands out a throw-away record).
//
// Structural pass: applies pending component additions and removals to groups, calls the
// group-event handlers (processors in registration order), then resets released records.
// Changes made by the handlers wait for the next pass.
//
// clear() is the scene end: every routine stops, every entity is released, the handlers see them
// leave, then processors, groups, watchers and signal receivers are dropped. Call it between
// frames, not from inside a routine (a contract: not during a routine or structural pass).
//
// Contracts (TT_CONTRACTS builds stop with a message): a structural pass is never started from
// inside one (a group-event handler's changes wait for the next pass); record() is never given a
// stale handle whose id already names another entity. Ages survive it, so handles kept across scenes (registries)
// never name a new entity.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- entities
    Entity create();
    void release(Entity e);
    bool exists(Entity e) const { return e.id != 0 && e.id < alive_.size() && alive_[e.id] && age_[e.id] == e.age; }
    std::size_t aliveCount() const { return aliveCount_; }
    // Called at once for each released entity (the engine drops the entity's scene object).
    void onRelease(std::function<void(Entity)> listener) { releaseListeners_.push_back(std::move(listener)); }

    // --- components
    template <class T>
    T& add(Entity e) {
        Storage<T>& s = storage<T>();
        if (!exists(e)) return s.scratch();
        if (!s.has(e.id)) markDirty(e.id);
        return s.addOrGet(e.id);
    }
    template <class T>
    T* get(Entity e) {
        return exists(e) ? storage<T>().get(e.id) : nullptr;
    }
    template <class T>
    bool has(Entity e) {
        return exists(e) && storage<T>().has(e.id);
    }
    template <class T>
    void remove(Entity e) {
        if (!has<T>(e)) return;
        storage<T>().removeDeferred(e.id);
        markDirty(e.id);
    }
    // The record of e's id whether or not it holds the component: for removed-entity handlers.
    template <class T>
    T& record(Entity e) {
        TT_CONTRACT(namesItsRecord(e), "World::record with a stale handle: its id names another entity now");
        return storage<T>().record(e.id);
    }
    template <class T>
    Storage<T>& storage() {
        uint32_t t = TypeId<T>();
        if (t >= storages_.size()) storages_.resize(t + 1);
        if (!storages_[t]) storages_[t] = std::make_unique<Storage<T>>();
        return static_cast<Storage<T>&>(*storages_[t]);
    }

    // --- tags: up to kMaxTags distinct numbers per entity, each counted.
    static constexpr int kMaxTags = 6;
    // Raises the count; false when the entity does not exist or already has six other tags.
    bool addTag(Entity e, uint16_t tag);
    bool hasTag(Entity e, uint16_t tag) const { return tagCount(e, tag) > 0; }
    int tagCount(Entity e, uint16_t tag) const;
    void removeTag(Entity e, uint16_t tag); // removes all of it

    // --- groups
    template <class... T>
    Group& group() {
        std::vector<uint32_t> types{TypeId<T>()...};
        (storage<T>(), ...);
        return groupOf(std::move(types));
    }

    // --- processors, in registration order
    template <class P, class... A>
    P& addProcessor(A&&... args) {
        auto p = std::make_unique<P>(std::forward<A>(args)...);
        P& ref = *p;
        processors_.push_back(std::move(p));
        return ref;
    }
    Processor& addProcessor(std::unique_ptr<Processor> p);
    std::size_t processorCount() const { return processors_.size(); }

    void structuralPass();
    // Each processor's step, each followed by a structural pass.
    void stepProcessors();
    // Each processor's fixed step, each followed by a structural pass.
    void fixedStep(float dt);

    // --- time
    void beginFrame(float unscaledDelta);
    void setTimeScale(float scale) { time_.timeScale = scale; }
    const Time& time() const { return time_; }

    // --- routines (Routines.h has the rules)
    RoutineHandle run(Routine r, Entity tie = kNoEntity) { return routines_.run(std::move(r), tie); }
    void stop(RoutineHandle h) { routines_.stop(h); }
    bool isRunning(RoutineHandle h) const { return routines_.isRunning(h); }
    // Calls `action` in the first routine pass at which `seconds` of scaled time have gone by
    // since this call (at the coming pass for 0 or less). Stop the handle to cancel.
    RoutineHandle delay(double seconds, std::function<void()> action);
    void routinePass();
    Routines& routines() { return routines_; }

    // --- watchers (Watchers.h) and signals (Signals.h)
    Watchers& watchers() { return watchers_; }
    template <class Select, class Callback, class Equal = std::equal_to<>>
    WatcherId watch(Select select, Callback callback, Equal equal = {}) {
        return watchers_.watch(std::move(select), std::move(callback), std::move(equal));
    }
    Signals& signals() { return signals_; }
    template <class S>
    void send(const S& s) {
        signals_.send(s);
    }

    void clear();

private:
    struct TagSlot {
        uint16_t tag = 0;
        uint16_t count = 0;
    };

    Group& groupOf(std::vector<uint32_t> types);
    bool matches(const Group& g, uint32_t id) const;
    void markDirty(uint32_t id);
    // The handle's entity is alive, or released and its id not yet given to another one.
    bool namesItsRecord(Entity e) const {
        if (e.id == 0 || e.id >= age_.size()) return false;
        return age_[e.id] == e.age || (!alive_[e.id] && uint16_t(e.age + 1) == age_[e.id]);
    }

    std::vector<uint16_t> age_;
    std::vector<uint8_t> alive_;
    std::vector<uint8_t> dirtyFlag_;
    std::vector<uint32_t> dirty_;
    std::vector<uint32_t> freeIds_;
    std::vector<uint32_t> releasedIds_; // freed after the next structural pass
    std::size_t aliveCount_ = 0;
    std::vector<std::array<TagSlot, kMaxTags>> tags_;
    std::vector<std::unique_ptr<StorageBase>> storages_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<std::unique_ptr<Processor>> processors_;
    std::vector<std::function<void(Entity)>> releaseListeners_;
    Routines routines_;
    Watchers watchers_;
    Signals signals_;
    Time time_;
    bool inStructuralPass_ = false;
    bool inRoutinePass_ = false;
};

} // namespace ecs
