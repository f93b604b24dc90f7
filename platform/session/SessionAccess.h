#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/session/Session.h"

// Thin accessors that keep the game's well-known names (`DataGame::Use`, `ID::entityChief`,
// `Level::scene` ...) while the state behind them lives in the current session. Each is an empty
// constant: declaring one adds no state of its own.

// An object the session owns, where a unique_ptr used to stand; null until made.
template <class T>
struct SessionOwned {
    std::unique_ptr<T>& slot() const { return Session::Current().Get<std::unique_ptr<T>>(); }
    T* get() const { return slot().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    void reset() const { slot().reset(); }
    const SessionOwned& operator=(std::unique_ptr<T> object) const {
        slot() = std::move(object);
        return *this;
    }
    friend bool operator==(const SessionOwned& use, std::nullptr_t) { return use.get() == nullptr; }
};

// One value of a record the session keeps per run (the record is default-made on first use);
// reads and assigns like the value. A pointer value also answers `->`.
template <auto Member>
struct SessionField;

template <class Record, class T, T Record::*Member>
struct SessionField<Member> {
    T& get() const { return Session::Current().Get<Record>().*Member; }
    operator T&() const { return get(); }
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>)
            return get();
        else
            return &get();
    }
    const SessionField& operator=(T value) const {
        get() = std::move(value);
        return *this;
    }
    // A list value walks and counts like the list.
    auto begin() const requires requires(T& v) { v.begin(); }
    { return get().begin(); }
    auto end() const requires requires(T& v) { v.end(); }
    { return get().end(); }
    auto size() const requires requires(T& v) { v.size(); }
    { return get().size(); }
    decltype(auto) operator[](std::size_t i) const requires requires(T& v) { v[i]; }
    { return get()[i]; }
};

// The live instance of T, which registers itself (a level's Chief, a processor...): a pointer the
// session keeps, null until one registers.
template <class T>
struct SessionPointer {
    struct Slot {
        T* instance = nullptr;
    };
    T*& get() const { return Session::Current().Get<Slot>().instance; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    const SessionPointer& operator=(T* instance) const {
        get() = instance;
        return *this;
    }
};
