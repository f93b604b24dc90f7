/*
 * Keeps the listeners by rising id and passes app events to them.
 */
#include "platform/engine/AppLife.h"

#include <vector>

namespace engine {

int AppLife::subscribe(Listener listener) {
    listeners_[nextId_] = std::move(listener);
    return nextId_++;
}

void AppLife::unsubscribe(int id) { listeners_.erase(id); }

void AppLife::pause() {
    if (paused_) return;
    // Set before notifying, so a listener that asks paused() or calls pause() again sees the new
    // state.
    paused_ = true;
    notify(Event::Pause);
}

void AppLife::resume() {
    if (!paused_) return;
    paused_ = false;
    notify(Event::Resume);
}

void AppLife::focus() { notify(Event::Focus); }

void AppLife::notify(Event event) {
    // The ids are copied first because a listener may change the map. One removed meanwhile is
    // skipped by the find below; one added meanwhile waits for the next event.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (int id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        Listener copy = it->second; // the listener may unsubscribe itself
        copy(event);
    }
}

} // namespace engine
