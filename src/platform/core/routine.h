/*
 * Wraps a C++20 coroutine in a move-only owner of its frame. Awaiting one of the wait helpers
 * copies its WaitRequest into the promise and suspends, so the holder of the handle can read there
 * when to resume. An exception that leaves the body is stored in the promise instead of reaching
 * the resumer.
 */
#pragma once
#include "platform/core/coroutine_support.h"
#include <cstdint>
#include <exception>
#include <utility>

namespace gs {

using RoutineId = uint64_t;

// What a suspended routine waits for.
struct WaitRequest {
    enum class Kind { NextFrame, Scaled, Realtime } kind = Kind::NextFrame;
    float seconds = 0.0f;
};

// A waiting routine: a C++20 coroutine owned by a component and resumed by
// the scheduler. `co_await wait(s)` waits s scaled seconds, `co_await
// waitRealtime(s)` ignores the time scale, `co_await nextFrame()` one frame.
class Routine {
public:
    struct promise_type {
        WaitRequest request;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not start until the first resume, so anything passed by reference must
        // still be alive then.
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // Keeps the finished frame, and the error in it, until destroy() is called. A frame that
        // freed itself here would be destroyed a second time by reset().
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::exception_ptr error;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Gives up ownership: the caller must now destroy the handle, since the destructor finds
    // nothing to free.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        // The coroutine must be suspended here; destroying one that is running is undefined.
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaitable {
    WaitRequest request;
    // Even wait(0) suspends, so control returns to the resumer.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().request = request; }
    void await_resume() const noexcept {}
};

inline WaitAwaitable wait(float seconds) { return {{WaitRequest::Kind::Scaled, seconds}}; }
inline WaitAwaitable waitRealtime(float seconds) { return {{WaitRequest::Kind::Realtime, seconds}}; }
inline WaitAwaitable nextFrame() { return {{WaitRequest::Kind::NextFrame, 0.0f}}; }

}  // namespace gs
