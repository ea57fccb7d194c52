#pragma once
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/render/world_graphic.h"

namespace gs {

// How a canvas scales with the screen: blending the width and height ratios
// to the reference by matchWidthOrHeight, or the smaller of the two
// (`expand`), so the reference area always fits and the canvas grows on the
// screen's longer side.
enum class ScreenMatchMode { matchWidthOrHeight, expand };
inline std::vector<std::pair<ScreenMatchMode, const char*>> enumNames(ScreenMatchMode) {
    return {{ScreenMatchMode::matchWidthOrHeight, "matchWidthOrHeight"}, {ScreenMatchMode::expand, "expand"}};
}

// The root of a UI tree, drawn over the world and scaled with the screen:
// the scale blends (in log space) the width ratio and the height ratio of
// the screen to referenceResolution by matchWidthOrHeight (0 width, 1 height),
// or takes the smaller one in the expand mode.
// Higher sortingOrder draws on top and is hit first.
class Canvas : public ScreenSpaceRoot {
public:
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::matchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    static float scaleFactorFor(glm::vec2 screenPixels, glm::vec2 reference, float match);
    static float scaleFactorFor(glm::vec2 screenPixels, glm::vec2 reference, ScreenMatchMode mode, float match);
    // The canvas size in canvas units (the screen divided by the scale).
    glm::vec2 size() const;

    template <class T> static void describe(T& t) {
        t.field("referenceResolution", &Canvas::referenceResolution);
        t.field("screenMatchMode", &Canvas::screenMatchMode);
        t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        t.field("sortingOrder", &Canvas::sortingOrder);
    }
};

}  // namespace gs
