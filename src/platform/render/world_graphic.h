#pragma once
#include "platform/core/game_object.h"

namespace gs {

class Painter;
struct CameraView;

// Base of components drawn in the world through the main camera. Lower
// sortingOrder draws first; ties keep hierarchy order.
class WorldGraphic : public Behaviour {
public:
    int sortingOrder = 0;

    virtual void drawWorld(Painter& painter, const CameraView& view) = 0;
};

// Marks the root of a tree drawn in screen space by a pass of its own (the
// UI's canvases): the world pass leaves the whole tree out.
class ScreenSpaceRoot : public Behaviour {};

}  // namespace gs
