/*
 * Works out how many screen pixels one canvas unit covers, and from that the canvas size. Nothing
 * is cached: the current Screen is read on each call, so a resize counts at once.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(Canvas);

float Canvas::scaleFactorFor(glm::vec2 screenPixels, glm::vec2 reference, float match) {
    // Keeps zero sizes out of the division and the logarithm.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screenPixels.x <= 0.0f || screenPixels.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    // For a 1440x1280 screen, a 720x1280 reference and match 0.5, the logs are 1 and 0, giving
    // 2^0.5, about 1.41; expand would give 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactorFor(glm::vec2 screenPixels, glm::vec2 reference, ScreenMatchMode mode, float match) {
    // A reference without area goes to the blend as well, whose guard answers 1.
    if (mode == ScreenMatchMode::matchWidthOrHeight || reference.x <= 0.0f || reference.y <= 0.0f)
        return scaleFactorFor(screenPixels, reference, match);
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f) return 1.0f;
    return std::min(screenPixels.x / reference.x, screenPixels.y / reference.y);
}

float Canvas::scaleFactor() const {
    const Screen& screen = screenOf(world());
    return scaleFactorFor(glm::vec2(screen.width, screen.height), referenceResolution, screenMatchMode, matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
    const Screen& screen = screenOf(world());
    return glm::vec2(screen.width, screen.height) / scaleFactor();
}

}  // namespace gs
