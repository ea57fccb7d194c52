#pragma once
// Tests wait for what they need, never for a fixed time.
#include <chrono>
#include <thread>

namespace gs::test {

// Polls `done` (a millisecond apart) until it holds or `limit` has passed; whether it held.
template <class Done>
bool waitUntil(Done&& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace gs::test
