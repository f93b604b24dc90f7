#pragma once

namespace engine {
class Scene;
}

// The live level: the scene whose objects the game's entities are bound to. Set by the app
// when a scene is entered, cleared when it ends. Game code reaches scene objects through it.
struct Level {
    static inline engine::Scene* scene = nullptr;
};
