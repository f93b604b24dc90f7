#pragma once

#include <cstdint>
#include <functional>

namespace ecs {

// A handle to an entity: the slot id and the age of that slot when the handle was made.
// Releasing an entity bumps the slot's age, so a stale handle no longer matches and every
// operation on it does nothing. The all-zero handle means "no entity".
struct Entity {
    uint32_t id = 0;
    uint16_t age = 0;

    constexpr bool isNone() const { return id == 0 && age == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
};

inline constexpr Entity kNoEntity{};

// No live entity has this age: a slot whose age reaches it is retired for good instead of
// wrapping to ages that old handles still carry.
inline constexpr uint16_t kTombstoneAge = 0xFFFF;

} // namespace ecs

template <>
struct std::hash<ecs::Entity> {
    size_t operator()(ecs::Entity e) const noexcept { return (size_t(e.id) << 16) ^ e.age; }
};
