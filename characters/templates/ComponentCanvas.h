#pragma once

namespace engine {
class SceneObject;
struct Text;
} // namespace engine

// A debug label's canvas ("Model DebugID"): its rectangle and its text.
struct ComponentCanvas {
    engine::SceneObject* rTrCanvas = nullptr;
    engine::Text* tMPText = nullptr;
};
