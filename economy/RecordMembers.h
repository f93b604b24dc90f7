#pragma once
#include <cstdint>
#include <utility>

// A record described once, as a table of its members: for each, its key and field in the file, its
// name and field in the live record, its kind, its default and its limits. A table is a function
// template over an archive, one call a member (`a.Bool(Own("sound", &R::sound), true)`); whatever
// walks a record (a writer, a reader that defaults bad members, a copy, a dump) is an archive with
// one function per kind it meets.

// What the reader does with a member that is missing, of the wrong type or out of its limits: use
// the default, clamp it into the limits (a missing one takes the default), or count the record as
// damaged, for members that hold the player's progress, so that the backup is tried instead.
enum class Outside { fallback, clamp, lost };

struct IntLimits {
    std::int64_t fallback, low, high;
    Outside outside;
};

struct FloatLimits {
    float fallback;
    double low, high;
    Outside outside;
};

// A member behind a getter and a setter that keeps it in range.
template <class R, class T>
struct Property {
    T (R::*get)() const;
    void (R::*set)(T);
};

template <class R, class T>
const T& Get(const R& r, T R::*field) {
    return r.*field;
}
template <class R, class T>
T Get(const R& r, Property<R, T> p) {
    return (r.*p.get)();
}
template <class R, class T, class V>
void Set(R& r, T R::*field, V&& value) {
    r.*field = std::forward<V>(value);
}
template <class R, class T, class V>
void Set(R& r, Property<R, T> p, V&& value) {
    (r.*p.set)(std::forward<V>(value));
}

// One member: its key and field in the saved record, its name and field in the live one, and the
// first save format version that has it (see kSaveFormatVersion): a file of an older version
// without it is read with its default, as no repair.
template <class SavedField, class LiveField>
struct Member {
    const char* key;
    SavedField saved;
    const char* name;
    LiveField live;
    int since = 1;
};

// A member that came with format version `version`: `Since(3, Own("key", &R::field))`.
template <class M>
M Since(int version, M member) {
    member.since = version;
    return member;
}

// A member of a record that is the same in play and in the file.
template <class Field>
Member<Field, Field> Own(const char* key, Field field) {
    return {key, field, key, field};
}
template <class S, class L>
Member<S, L> Pair(const char* key, S saved, L live) {
    return {key, saved, key, live};
}
template <class S, class L>
Member<S, L> Pair(const char* key, S saved, const char* name, L live) {
    return {key, saved, name, live};
}
