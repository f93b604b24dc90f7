#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ecs/Entity.h"

namespace engine {
class SceneObject;
}

// The buildings' pop-up windows (the purchase banner, the ten-free-levels offer, the friends
// information): created at the world point under the centre of the screen, grown from scale 0
// to 1 in 0.13 s, their buttons bound only once grown; closing shrinks them to 0 in 0.13 s.
namespace BuildingBanner {

constexpr float kGrowSeconds = 0.13f;

// The prefab `id` as a new entity, growing; `onGrown` runs when it has grown (if it still
// exists). The none handle when there is no such prefab or no level.
ecs::Entity Open(const std::string& id, std::function<void(ecs::Entity banner)> onGrown);
// The banner's descendant object at `path` (null when it or the banner is gone).
engine::SceneObject* Part(ecs::Entity banner, std::string_view path);
// Sets (or, with an empty action, clears) the click action of the button at `path`.
void Bind(ecs::Entity banner, std::string_view path, std::function<void()> onClick);
// Shows the child `index` (0-based) of the group at `path` and hides its other children.
void ShowOnly(ecs::Entity banner, std::string_view path, int index);
// Shrinks the banner, then runs `then` (if the banner still exists).
void Shrink(ecs::Entity banner, std::function<void()> then);
// Releases the banner and its object, when it exists.
void Release(ecs::Entity banner);

} // namespace BuildingBanner
