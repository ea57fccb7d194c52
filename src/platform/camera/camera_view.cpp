/*
 * Converts between window pixels and world points for an orthographic view, and derives the
 * visible rectangle from the same conversion.
 */
#include "platform/camera/camera_view.h"

namespace gs {

glm::vec3 CameraView::screenToWorld(glm::vec3 screen) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * aspect();
    // With the defaults (720 by 1280, size 8) halfWidth is 4.5, so pixel (0, 0) becomes local
    // (-4.5, 8); y is flipped because pixels run down.
    const glm::vec3 local{(screen.x / width * 2.0f - 1.0f) * halfWidth, (1.0f - screen.y / height * 2.0f) * halfHeight,
                          screen.z};
    return position + rotation * local;
}

glm::vec3 CameraView::worldToScreen(glm::vec3 world) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * aspect();
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    return {(local.x / halfWidth + 1.0f) * 0.5f * width, (1.0f - local.y / halfHeight) * 0.5f * height, local.z};
}

glm::vec4 CameraView::visibleRect() const {
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {width, 0.0f}, {0.0f, height}, {width, height}};
    glm::vec2 lo(screenToWorld(glm::vec3(corners[0], 0.0f))), hi = lo;
    // A turned view can have its extremes at different corners, so all four are tried.
    for (const glm::vec2& c : corners) {
        const glm::vec2 p(screenToWorld(glm::vec3(c, 0.0f)));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

}  // namespace gs
