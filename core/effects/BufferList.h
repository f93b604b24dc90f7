#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/effects/BufferHandle.h"

// An ordered list of effect records (each with a `callback` member), pooled: appending and
// finishing records allocates nothing until the list outgrows its capacity, which then doubles.
//
// Process visits the records from the last to the first. A record removed during a visit (by
// its own end or by handle from a callback) is skipped and dropped at the end of the visit;
// records appended during a visit are first visited by the next one. Outside a visit, Remove
// drops the record at once.
template <class T>
class BufferList {
public:
    explicit BufferList(std::size_t capacity = 100) {
        items_.reserve(capacity);
        slots_.reserve(capacity);
        freeSlots_.reserve(capacity);
    }

    BufferHandle Add(T record) {
        uint32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = uint32_t(slots_.size());
            slots_.push_back({});
        }
        const uint32_t stamp = NextBufferStamp();
        slots_[slot] = {uint32_t(items_.size()), stamp};
        items_.push_back({std::move(record), slot, true});
        ++live_;
        return {slot, stamp};
    }

    // The record, or null once it was removed. Valid until the next Add.
    T* Get(BufferHandle h) {
        const Slot* s = Find(h);
        return s ? &items_[s->index].record : nullptr;
    }

    // Drops the record without calling its callback; false when it was already gone.
    bool Remove(BufferHandle h) {
        const Slot* s = Find(h);
        if (!s) return false;
        Kill(s->index);
        if (!processing_) Compact();
        return true;
    }

    std::size_t size() const { return live_; }
    std::size_t capacity() const { return items_.capacity(); }

    // `ended(record)` answers whether the record is over; an ended record is removed, then its
    // callback, when set, is called.
    template <class Ended>
    void Process(Ended&& ended) {
        processing_ = true;
        for (std::size_t i = items_.size(); i-- > 0;) {
            if (!items_[i].live || !ended(items_[i].record)) continue;
            // Taken out first: the callback may append records and move the storage.
            auto callback = std::move(items_[i].record.callback);
            items_[i].record.callback = nullptr;
            Kill(i);
            if (callback) callback();
        }
        processing_ = false;
        Compact();
    }

private:
    struct Item {
        T record;
        uint32_t slot;
        bool live;
    };
    struct Slot {
        uint32_t index = 0;
        uint32_t stamp = 0; // 0 while free
    };

    const Slot* Find(BufferHandle h) const {
        if (h.stamp == 0 || h.slot >= slots_.size() || slots_[h.slot].stamp != h.stamp) return nullptr;
        return &slots_[h.slot];
    }

    void Kill(std::size_t index) {
        Item& item = items_[index];
        item.live = false;
        slots_[item.slot].stamp = 0;
        freeSlots_.push_back(item.slot);
        --live_;
        ++dead_;
    }

    // Drops dead records, keeping the order of the others.
    void Compact() {
        if (dead_ == 0) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i].live) continue;
            if (out != i) items_[out] = std::move(items_[i]);
            slots_[items_[out].slot].index = uint32_t(out);
            ++out;
        }
        items_.erase(items_.begin() + std::ptrdiff_t(out), items_.end());
        dead_ = 0;
    }

    std::vector<Item> items_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
    bool processing_ = false;
};
