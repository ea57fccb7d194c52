#pragma once
// The C++20 coroutine library types the engine uses, as gs::coro. A standard
// library without <coroutine> (libc++ 13, emscripten's) has them in their
// Coroutines TS form, which clang 14 still takes for C++20 coroutines.
#if __has_include(<coroutine>)
#include <coroutine>
namespace gs::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace gs::coro
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace gs::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace gs::coro
#endif
