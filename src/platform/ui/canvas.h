#pragma once
#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/render/world_graphic.h"

namespace gs {

// The root of a UI tree, drawn over the world and scaled with the screen:
// the scale blends (in log space) the width ratio and the height ratio of
// the screen to referenceResolution by matchWidthOrHeight (0 width, 1 height).
// Higher sortingOrder draws on top and is hit first.
class Canvas : public ScreenSpaceRoot {
public:
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    static float scaleFactorFor(glm::vec2 screenPixels, glm::vec2 reference, float match);
    // The canvas size in canvas units (the screen divided by the scale).
    glm::vec2 size() const;

    template <class T> static void describe(T& t) {
        t.field("referenceResolution", &Canvas::referenceResolution);
        t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        t.field("sortingOrder", &Canvas::sortingOrder);
    }
};

}  // namespace gs
