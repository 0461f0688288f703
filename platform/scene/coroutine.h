// C++20 coroutines, also where the standard library still has them only under
// <experimental/coroutine> (the libc++ that Debian's Emscripten ships).
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
