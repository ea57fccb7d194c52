#pragma once
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace gs {

class ShapeUnderPress;
class World;

// Turns raw pointers into UI events. A press on a UI graphic belongs to the UI
// until release: onPointerDown, onPointerUp, onPointerClick (release on the
// same element, no drag) and, once the pointer has moved pixelDragThreshold
// pixels, onBeginDrag / onDrag / onEndDrag. Each event goes to every component
// of the hit object, or of its nearest parent, that handles it. Every pointer
// (mouse 0, each finger) has its own press and drag. A world object under the
// pointer (the shape input would pick) that handles UI events counts as UI.
class UiPointerRouter {
public:
    explicit UiPointerRouter(World& world) : world_(world) {}

    // True when the UI takes the press (a UI element, or a world object that
    // handles UI events, is under it). `under` is the world's shape under the
    // press, which input reads again when the UI leaves the press to it.
    bool pointerDown(int pointerId, glm::vec2 screenPixels, ShapeUnderPress& under);
    bool pointerDown(int pointerId, glm::vec2 screenPixels);
    void pointerMove(int pointerId, glm::vec2 screenPixels);
    void pointerUp(int pointerId, glm::vec2 screenPixels);
    void textInput(const std::string& utf8);
    void keyDown(int sdlKeycode);

    bool dragging(int pointerId) const;
    void reset() { pointers_.clear(); }

private:
    struct Pointer {
        Ref<GameObject> down, click, drag;
        glm::vec2 pressPosition{0.0f}, lastPosition{0.0f};
        bool dragging = false;
    };
    GameObject* hit(glm::vec2 screenPixels, ShapeUnderPress& under) const;
    static PointerEvent event(int id, const Pointer& p, glm::vec2 position);

    World& world_;
    std::map<int, Pointer> pointers_;
};

}  // namespace gs
