#pragma once
#include <exception>
#include <utility>

namespace gs {

class Behaviour;

// Logs a callback of a component that failed with an exception.
void reportFailedCallback(const Behaviour& component, const char* callback, const char* what) noexcept;

// Runs one callback of a component. An exception it lets out is logged with
// the component and the callback, and the game goes on, as with data faults.
template <class F>
void guarded(const Behaviour& component, const char* callback, F&& call) noexcept {
    try {
        std::forward<F>(call)();
    } catch (const std::exception& e) {
        reportFailedCallback(component, callback, e.what());
    } catch (...) {
        reportFailedCallback(component, callback, "an unknown exception");
    }
}

}  // namespace gs
