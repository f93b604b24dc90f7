/*
 * Removal during a send only empties the function, because send() is still walking the list by
 * index; the erase waits until the outermost send is done.
 */
#include "platform/ecs/Signals.h"

#include <algorithm>

namespace ecs {

void Signals::stopReceiving(ReceiverId id) {
    for (auto& list : lists_)
        for (auto& r : list)
            if (r.id == id) {
                r.fn = nullptr;
                holes_ = true;
            }
    if (sending_ == 0) compact();
}

void Signals::compact() {
    if (!holes_) return;
    for (auto& list : lists_) std::erase_if(list, [](const Receiver& r) { return !r.fn; });
    holes_ = false;
}

void Signals::clear() {
    if (sending_ > 0) {
        // The lists stay in place for the running send() loops.
        for (auto& list : lists_)
            for (auto& r : list) r.fn = nullptr;
        holes_ = true;
        return;
    }
    lists_.clear();
}

} // namespace ecs
