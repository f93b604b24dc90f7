/*
 * Ages the points, drops expired ones from the front, where the oldest are, and while emitting
 * appends the position if it changed.
 */
#include "platform/engine/Trail.h"

namespace engine {

void Trail::advance(Vec2 position, float dt) {
    for (Point& p : points) p.age += dt;
    while (!points.empty() && points.front().age > time) points.pop_front();
    if (emitting && (points.empty() || points.back().position != position)) points.push_back({position, 0});
}

} // namespace engine
