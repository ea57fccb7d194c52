#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace gs {

class ShapeUnderPress;

// The UI's side of input (installed on the input system by the UI system):
// it sees every pointer press first. A press it takes stays with it until
// release; the others go to the world (onMouseDown/Drag/Up of the topmost
// shape, `under`, which the UI may have looked up already). It gets the moves
// of the pointers it holds and of pointers that hold nothing (hover).
class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual bool pointerDown(int pointerId, glm::vec2 windowPixels, ShapeUnderPress& under) = 0;  // true: the UI takes this press
    virtual void pointerMove(int pointerId, glm::vec2 windowPixels) = 0;
    virtual void pointerUp(int pointerId, glm::vec2 windowPixels) = 0;
    virtual void textInput(const std::string& text) {}
    virtual void keyDown(int sdlKeycode) {}
};

}  // namespace gs
