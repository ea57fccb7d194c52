#include "platform/camera/camera_view.h"

namespace gs {

glm::vec3 CameraView::screenToWorld(glm::vec3 screen) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = halfHeight * aspect();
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

}  // namespace gs
