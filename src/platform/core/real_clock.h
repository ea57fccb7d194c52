#pragma once
#include <chrono>

namespace gs {

// The calendar clock: today's date and time, for what waits in hours and days
// rather than frames (the reward chest). It follows the system clock until it
// is set; a set clock stands still until it is moved. Tests set and move it;
// headless runs set it when they start and move it by each frame's real time,
// so that a run goes the same way however fast the machine plays it.
class RealClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    TimePoint now() const { return set_ ? at_ : std::chrono::system_clock::now(); }
    bool isSet() const { return set_; }
    void set(TimePoint at) {
        set_ = true;
        at_ = at;
    }
    // Moves a set clock; one that follows the system clock moves by itself.
    void advance(Duration by) {
        if (set_) at_ += by;
    }
    void advanceSeconds(double seconds) { advance(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds))); }

private:
    bool set_ = false;
    TimePoint at_{};
};

}  // namespace gs
