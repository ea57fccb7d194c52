#pragma once
#include "platform/core/game_object.h"

namespace gs {

// Clips the drawing and the hit testing of everything below its object to
// its rectangle on the screen (the viewport of a scroll view).
class RectMask2D : public Behaviour {
public:
    template <class T> static void describe(T&) {}
};

}  // namespace gs
