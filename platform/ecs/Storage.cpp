/*
 * Carries a record's flag from present through reset-pending to absent, with two queues so that
 * removals made during a pass wait for the next one.
 */
#include "platform/ecs/Storage.h"

namespace ecs {

void StorageBase::markPresent(uint32_t id) {
    if (id >= flags_.size()) flags_.resize(id + 1, 0);
    flags_[id] = kPresent;
}

void StorageBase::removeDeferred(uint32_t id) {
    if (!has(id)) return;
    flags_[id] = kResetPending;
    pendingResets_.push_back(id);
}

void StorageBase::takeDueResets() {
    dueResets_.insert(dueResets_.end(), pendingResets_.begin(), pendingResets_.end());
    pendingResets_.clear();
}

void StorageBase::applyResets() {
    for (uint32_t id : dueResets_) {
        // An id queued twice is reset once: the first round leaves its flag at 0.
        if (flags_[id] != kResetPending) continue;
        resetRecord(id);
        flags_[id] = 0;
    }
    dueResets_.clear();
}

} // namespace ecs
