#include "platform/ecs/Watchers.h"

#include <algorithm>

namespace ecs {

void Watchers::unwatch(WatcherId id) {
    for (auto& w : list_)
        if (w->id == id) {
            w->alive = false;
            holes_ = true;
        }
}

void Watchers::renew() {
    for (auto& w : list_) w->forget();
}

void Watchers::pass() {
    inPass_ = true;
    std::size_t n = list_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The callback may add watchers (moving the list), so the watcher is taken by pointer.
        Base* w = list_[i].get();
        if (w->alive) w->poll();
    }
    inPass_ = false;
    if (holes_) {
        std::erase_if(list_, [](const std::unique_ptr<Base>& w) { return !w->alive; });
        holes_ = false;
    }
}

void Watchers::clear() {
    if (inPass_) {
        for (auto& w : list_) w->alive = false;
        holes_ = true;
        return;
    }
    list_.clear();
}

} // namespace ecs
