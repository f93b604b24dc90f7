/*
 * Passes scene requests from LoadScene to TakeRequest through one slot kept in the current
 * session.
 */
#include "world/SceneChange.h"

#include "platform/session/Session.h"

namespace SceneChange {
namespace {

std::optional<Request>& Pending() { return Session::Current().Get<std::optional<Request>>(); }

} // namespace

void LoadScene(int index, Progress progress) { Pending() = Request{index, std::move(progress)}; }

std::optional<Request> TakeRequest() {
    std::optional<Request> taken = std::move(Pending());
    // A moved-from optional stays engaged, so without this the next call would return a request
    // again.
    Pending().reset();
    return taken;
}

} // namespace SceneChange
