#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace ecs {

using WatcherId = uint32_t;

// Value watchers. A watcher reads a value through its selector once per watcher pass (the
// frame loop runs one per frame): at its first pass it calls back with the current value; later
// it calls back with the new value whenever `equal(last, current)` is false. Equality is
// replaceable (for values whose == is not what the game means, or is costly).
//
// A watcher lives until unwatch() or the world's clear (scene end), independent of any entity
// its selector reads: selectors must cope with released entities. A watcher made during a pass
// is first processed at the next pass. A selector returning a reference avoids a copy per frame;
// the value is copied only when it changed.
class Watchers {
public:
    template <class Select, class Callback, class Equal = std::equal_to<>>
    WatcherId watch(Select select, Callback callback, Equal equal = {}) {
        using V = std::remove_cvref_t<std::invoke_result_t<Select&>>;
        auto w =
            std::make_unique<Of<V, Select, Callback, Equal>>(std::move(select), std::move(callback), std::move(equal));
        w->id = ++lastId_;
        list_.push_back(std::move(w));
        return lastId_;
    }

    void unwatch(WatcherId id);
    // Every watcher calls back at the next pass as at its first, whether its value changed or
    // not: for a change of how values are shown (a language, a number notation).
    void renew();
    void pass();
    void clear();
    std::size_t size() const { return list_.size(); }

private:
    struct Base {
        virtual ~Base() = default;
        virtual void poll() = 0;
        virtual void forget() = 0;
        WatcherId id = 0;
        bool alive = true;
    };

    template <class V, class Select, class Callback, class Equal>
    struct Of final : Base {
        Of(Select s, Callback c, Equal e) : select(std::move(s)), callback(std::move(c)), equal(std::move(e)) {}
        void poll() override {
            decltype(auto) v = select();
            if (!last) {
                last.emplace(v);
            } else {
                if (equal(*last, v)) return;
                *last = v;
            }
            callback(*last);
        }
        void forget() override { last.reset(); }
        Select select;
        Callback callback;
        Equal equal;
        std::optional<V> last;
    };

    std::vector<std::unique_ptr<Base>> list_;
    WatcherId lastId_ = 0;
    bool inPass_ = false;
    bool holes_ = false;
};

} // namespace ecs
