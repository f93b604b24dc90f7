#include "world/SceneChange.h"

namespace SceneChange {
namespace {

std::optional<Request>& Pending() {
    static std::optional<Request> pending;
    return pending;
}

} // namespace

void LoadScene(int index, Progress progress) { Pending() = Request{index, std::move(progress)}; }

std::optional<Request> TakeRequest() {
    std::optional<Request> taken = std::move(Pending());
    Pending().reset();
    return taken;
}

} // namespace SceneChange
