#pragma once

// The standard coroutine types. The browser build's standard library (Emscripten 3.1.6, libc++
// of clang 14) has them only as the Coroutines TS, in std::experimental: they are named in std
// there, which clang 14 accepts in place of C++20's own.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
