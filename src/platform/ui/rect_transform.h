#pragma once

#include <glm/glm.hpp>

#include "platform/core/game_object.h"

namespace gs {

class Canvas;

// The layout rectangle of a UI object, in canvas units with y UP (0 at the
// bottom of the canvas), relative to the parent's rectangle:
//   anchor box  = parent rect scaled by anchorMin .. anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = the point of the anchor box at `pivot` + anchoredPosition
// The object's Transform adds its local scale and z-rotation about the pivot
// for drawing and hit testing; layout (rect) ignores them.
class RectTransform : public Behaviour {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // x, y of the lower-left corner and width, height in canvas units.
    glm::vec4 rect() const;
    glm::vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // The pivot point in canvas units.
    glm::vec2 pivotPosition() const;

    // Canvas units to screen pixels and back, with the scale and rotation of every level.
    glm::mat3 canvasMatrix() const;
    // The four corners on the screen in pixels (y down): lower-left, upper-left, upper-right, lower-right.
    void screenCorners(glm::vec2 corners[4]) const;
    // The bounding box on the screen: x, y of the top-left corner, width, height in pixels.
    glm::vec4 screenRect() const;
    glm::vec2 screenCentre() const;
    bool containsScreenPoint(glm::vec2 pixels) const;
    // A screen point in this rectangle's canvas frame (canvas units, y up).
    glm::vec2 screenToCanvas(glm::vec2 pixels) const;

    // One level of rect() and canvasMatrix(), given the parent's results (none
    // without a parent rectangle: nullptr) and this object's canvas
    // (getComponent's, nullptr for none), for walks that work out each level once.
    glm::vec4 rectWithin(const glm::vec4* parentRectangle, const Canvas* ownCanvas) const;
    glm::mat3 canvasMatrixWithin(const glm::vec4& ownRect, const glm::mat3* parentMatrix, const Canvas* ownCanvas) const;
    static glm::vec2 screenToCanvas(const glm::mat3& canvasMatrix, glm::vec2 pixels);
    static bool containsScreenPoint(const glm::mat3& canvasMatrix, glm::vec4 ownRect, glm::vec2 pixels);

    Canvas* canvas() const;
    // The nearest ancestor's rectangle; none for a canvas or above the first canvas.
    RectTransform* parentRect() const;
    void setSizeWithCurrentAnchors(glm::vec2 size);

    template <class T> static void describe(T& t) {
        t.field("anchorMin", &RectTransform::anchorMin);
        t.field("anchorMax", &RectTransform::anchorMax);
        t.field("pivot", &RectTransform::pivot);
        t.field("anchoredPosition", &RectTransform::anchoredPosition);
        t.field("sizeDelta", &RectTransform::sizeDelta);
    }

private:
    glm::vec4 containerRect() const;
    glm::vec2 pivotIn(glm::vec4 ownRect) const;
};

}  // namespace gs
