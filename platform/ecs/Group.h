#pragma once

#include <cstdint>
#include <vector>

#include "platform/ecs/Entity.h"

namespace ecs {

// The entities that have every one of a set of component types.
//
// Contents change only at structural passes, never while a processor iterates: an entity whose
// component was added joins at the next pass, one that lost a component or was released leaves
// at the next pass (so between its release and that pass a member may no longer exist: test
// exists() before acting on members from within the same step). Order is stable: members stay
// in the order in which they joined. References to entities() and its iterators stay valid
// until the next structural pass.
//
// added() and removed() hold the entities that joined and left at the latest pass, in the order
// in which their changes were made; they are
// valid inside the group-event handlers of that pass and emptied after them. A removed entity's
// records can still be read there through World::record<T>().
class Group {
public:
    const std::vector<Entity>& entities() const { return members_; }
    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }
    bool contains(Entity e) const;

    const std::vector<Entity>& added() const { return added_; }
    const std::vector<Entity>& removed() const { return removed_; }
    bool hasEvents() const { return !added_.empty() || !removed_.empty(); }

private:
    friend class World;
    explicit Group(std::vector<uint32_t> types) : types_(std::move(types)) {}
    void join(Entity e);
    void leave(Entity e);
    void compact();
    void clearEvents();
    bool isMember(uint32_t id) const { return id < pos_.size() && pos_[id] >= 0; }

    std::vector<uint32_t> types_;
    std::vector<Entity> members_;
    std::vector<int32_t> pos_; // index in members_ by entity id, -1 when not a member
    std::vector<Entity> added_;
    std::vector<Entity> removed_;
    bool holes_ = false;
};

} // namespace ecs
