#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ecs {

// Type-erased part of a storage, what the world needs to release entities and run passes.
class StorageBase {
public:
    virtual ~StorageBase() = default;
    bool has(uint32_t id) const { return id < flags_.size() && (flags_[id] & kPresent); }
    // Marks the record absent; its fields are reset at the end of the next structural pass, so
    // group-event handlers can still read what the entity held when it left.
    void removeDeferred(uint32_t id);
    // A structural pass resets only the records released before it began: takeDueResets() at
    // its start, applyResets() at its end (skipping records that were added again meanwhile).
    void takeDueResets();
    void applyResets();
    virtual void resetRecord(uint32_t id) = 0;

protected:
    static constexpr uint8_t kPresent = 1;
    static constexpr uint8_t kResetPending = 2;
    void markPresent(uint32_t id);
    std::vector<uint8_t> flags_;
    std::vector<uint32_t> pendingResets_;
    std::vector<uint32_t> dueResets_;
};

// One storage per component type, indexed by entity id. A record is created the first time an
// entity with that id gets the component and is reused by later entities with the same id.
// Reset: a record returns to its default-constructed value, unless the type declares
// `void Reset()`, which is called instead (for fields that the rules keep, for instance).
//
// References: records live in fixed pages, so a reference to a record stays valid while other
// entities get components; it refers to another entity's data once this one is released.
template <class T>
class Storage final : public StorageBase {
public:
    T& addOrGet(uint32_t id) {
        T& r = slot(id);
        if (!has(id)) {
            if (id < flags_.size() && (flags_[id] & kResetPending)) reset(r);
            markPresent(id);
        }
        return r;
    }
    T* get(uint32_t id) { return has(id) ? &slot(id) : nullptr; }
    // The record whatever its presence: for group-event handlers of removed entities.
    T& record(uint32_t id) { return slot(id); }
    // A throw-away record handed out for operations on handles that no longer exist.
    T& scratch() {
        scratch_ = T{};
        return scratch_;
    }
    void resetRecord(uint32_t id) override { reset(slot(id)); }

private:
    static constexpr uint32_t kPage = 128;

    static void reset(T& r) {
        if constexpr (requires { r.Reset(); })
            r.Reset();
        else
            r = T{};
    }

    T& slot(uint32_t id) {
        uint32_t page = id / kPage;
        if (page >= pages_.size()) pages_.resize(page + 1);
        if (!pages_[page]) pages_[page] = std::make_unique<T[]>(kPage);
        return pages_[page][id % kPage];
    }

    std::vector<std::unique_ptr<T[]>> pages_;
    T scratch_{};
};

} // namespace ecs
