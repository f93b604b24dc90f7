#pragma once

#include <cstdint>
#include <functional>

namespace ecs {

// A handle to an entity: the slot id and the age of that slot when the handle was made.
// Releasing an entity bumps the slot's age, so a stale handle no longer matches and every
// operation on it does nothing. The all-zero handle means "no entity".
struct Entity {
    uint32_t id = 0;
    uint8_t age = 0;

    constexpr bool isNone() const { return id == 0 && age == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
};

inline constexpr Entity kNoEntity{};

} // namespace ecs

template <>
struct std::hash<ecs::Entity> {
    size_t operator()(ecs::Entity e) const noexcept { return (size_t(e.id) << 8) ^ e.age; }
};
