#pragma once

#include <cstddef>
#include <vector>

namespace Common {

// A growable array: `source` holds the slots, the first `length` of them are in use. Grows to
// twice the number of elements in use when every slot is taken.
template <class T>
struct arr {
    std::vector<T> source;
    int length = 0;

    explicit arr(int cap = 0) : source(std::size_t(cap > 0 ? cap : 5)) {}

    void Add(T member) {
        if (std::size_t(length) == source.size()) source.resize(std::size_t(length) * 2);
        source[std::size_t(length)] = std::move(member);
        ++length;
    }
    int capacity() const { return int(source.size()); }
    T& operator[](int index) { return source[std::size_t(index)]; }
    const T& operator[](int index) const { return source[std::size_t(index)]; }
};

} // namespace Common
