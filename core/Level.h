#pragma once

#include "platform/session/SessionAccess.h"

namespace engine {
class Scene;
}

// The live level: the scene whose objects the game's entities are bound to. Set by the app
// when a scene is entered, cleared when it ends. Game code reaches scene objects through it.
struct Level {
    // The value behind the name below, one per session.
    struct Record {
        engine::Scene* scene = nullptr;
    };

    static constexpr SessionField<&Record::scene> scene{};
};
