#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/keys.h"

namespace gs {

// The game's view of input this frame (read from components).
//
// Pointers: the mouse is pointer 0, each finger its own id from 1 up. Inside
// a pointer's own onMouseDown/onMouseDrag/onMouseUp the pointer readings are
// that pointer's; elsewhere they are the pointer that had the latest event.
class Input {
public:
    // "Mouse X" / "Mouse Y": the pointer's movement this frame, 0.1 per window
    // pixel (Y positive upward). "Horizontal" / "Vertical": arrows and WASD,
    // -1, 0 or 1. An unknown name reads 0 (logged once).
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name) { return getAxis(name); }

    static bool getKey(Key key);      // held
    static bool getKeyDown(Key key);  // went down this frame
    static bool getKeyUp(Key key);    // went up this frame

    // Button 0 is the left mouse button or any finger; 1 right, 2 middle.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);

    static glm::vec2 pointerPosition();  // window pixels, y down
    static int currentPointerId();
};

}  // namespace gs
