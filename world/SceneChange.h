#pragma once

#include <functional>
#include <optional>

// Going to another scene by index. Game code asks for it (the loading screen, the loader camera,
// a region purchase); the app does it between frames, because a scene end clears the world and
// must not run inside a routine. The progress callback hears 0 to 1 while the scene loads.
namespace SceneChange {

using Progress = std::function<void(float progress)>;

struct Request {
    int index = 0;
    Progress progress;
};

// A later request replaces one not yet taken.
void LoadScene(int index, Progress progress = {});
// The pending request, once; nothing when there is none.
std::optional<Request> TakeRequest();

} // namespace SceneChange
