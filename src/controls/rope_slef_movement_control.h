#pragma once
#include "controls/rope_mover.h"

// Swings the rope's first segment from side to side by itself: its velocity
// is (2 sin t, 0) with t the seconds since start, a period of about 6.28 s.
class RopeSlefMovementControl : public RopeMover {
public:
    float elapsedTime = 0.0f;  // run-time

    void update() override;

    template <class T> static void describe(T& t) {
        RopeMover::describe(t);
        t.state("elapsedTime", &RopeSlefMovementControl::elapsedTime);
    }
};
