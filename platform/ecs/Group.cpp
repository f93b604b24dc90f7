/*
 * Keeps a dense member list and an id-to-index table in step. Joins append; leaves only blank
 * their entry, so the other indices stay right until compact() closes the gaps in order.
 */
#include "platform/ecs/Group.h"

namespace ecs {

bool Group::contains(Entity e) const { return isMember(e.id) && members_[std::size_t(pos_[e.id])] == e; }

void Group::join(Entity e) {
    if (e.id >= pos_.size()) pos_.resize(e.id + 1, -1);
    pos_[e.id] = int32_t(members_.size());
    members_.push_back(e);
    added_.push_back(e);
}

void Group::leave(Entity e) {
    int32_t p = pos_[e.id];
    // Reports the stored handle: for a released entity, e already carries the raised age.
    removed_.push_back(members_[std::size_t(p)]);
    members_[std::size_t(p)] = kNoEntity;
    pos_[e.id] = -1;
    holes_ = true;
}

void Group::compact() {
    if (!holes_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < members_.size(); ++r) {
        if (members_[r].isNone()) continue;
        members_[w] = members_[r];
        pos_[members_[w].id] = int32_t(w);
        ++w;
    }
    members_.resize(w);
    holes_ = false;
}

void Group::clearEvents() {
    added_.clear();
    removed_.clear();
}

} // namespace ecs
