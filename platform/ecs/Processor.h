#pragma once

#include <vector>

namespace ecs {

class Group;

// A processor registered with the world. Every step is optional: override the ones you need.
// step runs once per frame in registration order, each followed by a structural pass;
// fixedStep runs at the fixed rate; onGroupEvents runs in the structural pass in which a group
// that the processor listens to gained or lost members (Group.h), processors in registration
// order, groups in the order they were listened to.
class Processor {
public:
    virtual ~Processor() = default;
    virtual void step(float dt) { (void)dt; }
    virtual void fixedStep(float dt) { (void)dt; }
    virtual void onGroupEvents(Group& group) { (void)group; }

protected:
    // Subscribes this processor to the group's events; returns the group for convenience.
    Group& listen(Group& group) {
        groups_.push_back(&group);
        return group;
    }

private:
    friend class World;
    std::vector<Group*> groups_;
};

} // namespace ecs
