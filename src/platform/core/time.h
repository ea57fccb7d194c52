#pragma once

namespace gs {

// The game clock. Scaled time follows timeScale; unscaled ("real") time does
// not. Headless runs advance both by a fixed frame time, so runs repeat exactly.
struct Time {
    float deltaTime = 0.0f;          // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;    // one physics step
    double time = 0.0;               // scaled seconds since the game started
    double unscaledTime = 0.0;       // real seconds since the game started
    long frameCount = 0;
};

// Frame times are floats, and 50 frames of 0.02f add up to a hair under 1 s.
// A moment this close counts as reached, so waits end on the frame they should.
inline constexpr double kDueTolerance = 1e-4;

}  // namespace gs
