#pragma once

#include "economy/DataGame.h"
#include "platform/ecs/Entity.h"

#include <cstddef>
#include <vector>

// The tutorial entity's record: the cursors and balloons the current lesson shows. Reset on
// release: everything empty (the entities themselves go with the steps that clear them).
struct ComponentChiefTraining {
    std::vector<ecs::Entity> cursors;  // marker cursors, released together ("clear cursors")
    std::vector<ecs::Entity> balloons; // speech balloons, released together ("clear balloons")
    ecs::Entity cursor;                // the single hint cursor
    ecs::Entity cursorSecond;          // lesson 7's second cursor (the first shelf place)

    // The next lesson: one saved flag per completed lesson.
    static std::size_t GetIndexCurrentLesson() { return DataGame::Use ? DataGame::Use->trainingLessons.size() : 0; }
};
