#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ecs/TypeId.h"

namespace ecs {

using ReceiverId = uint32_t;

// Signals: send() hands the value to every receiver of its type at once, inside the sender's
// call, in the order the receivers registered. A receiver added during a send does not get that
// signal; one removed during a send gets nothing more from it.
class Signals {
public:
    template <class S>
    ReceiverId receive(std::function<void(const S&)> handler) {
        ReceiverId id = ++lastId_;
        listFor(TypeId<S>()).push_back({id, [h = std::move(handler)](const void* v) { h(*static_cast<const S*>(v)); }});
        return id;
    }

    template <class S>
    void send(const S& signal) {
        uint32_t type = TypeId<S>();
        if (type >= lists_.size()) return;
        ++sending_;
        std::size_t n = lists_[type].size();
        for (std::size_t i = 0; i < n; ++i) {
            // Copy: the handler may add receivers, which can move the list.
            auto fn = lists_[type][i].fn;
            if (fn) fn(&signal);
        }
        if (--sending_ == 0) compact();
    }

    void stopReceiving(ReceiverId id);
    void clear();

private:
    struct Receiver {
        ReceiverId id;
        std::function<void(const void*)> fn;
    };
    std::vector<Receiver>& listFor(uint32_t type) {
        if (type >= lists_.size()) lists_.resize(type + 1);
        return lists_[type];
    }
    void compact();

    std::vector<std::vector<Receiver>> lists_;
    ReceiverId lastId_ = 0;
    int sending_ = 0;
    bool holes_ = false;
};

} // namespace ecs
