#pragma once

#include <functional>
#include <string_view>

#include "platform/ecs/Entity.h"
#include "platform/session/SessionAccess.h"

// The level's coordinator: holds the game-state key. One per level scene; the scene object binds
// it to an entity and calls Setup, and Release when the scene ends.
class Chief {
public:
    static constexpr SessionPointer<Chief> Use{};

    int keyStateGame = 0;
    // Optional on-screen diagnostic lines; empty when the scene has no such widget.
    std::function<void(std::string_view)> debugText0;
    std::function<void(std::string_view)> debugText1;
    std::function<void(std::string_view)> debugText2;
    ecs::Entity entity;

    Chief() = default;
    Chief(const Chief&) = delete;
    Chief& operator=(const Chief&) = delete;
    ~Chief() { Release(); }

    // Registers itself, tags its entity TypeChief, sets the key to 0 and mirrors the key into
    // ID::keyStateGame through a watcher (so the mirror follows within a frame).
    void Setup(ecs::Entity entity);
    void Release();
};
