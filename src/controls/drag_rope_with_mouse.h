#pragma once
#include "controls/rope_mover.h"

// Pins the rope's first segment to the pointer: every frame the segment is
// moved (kinematically, pushing what it meets) to the last known pointer
// position, pressed or not; the chain follows through its links.
class DragRopeWithMouse : public RopeMover {
public:
    void update() override;

    template <class T> static void describe(T& t) { RopeMover::describe(t); }
};
