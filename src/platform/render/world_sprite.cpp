#include "platform/render/world_sprite.h"

#include <glm/gtc/constants.hpp>

#include "platform/camera/camera_view.h"
#include "platform/render/painter.h"

namespace gs {

void drawWorldSprite(Painter& painter, const CameraView& view, const Sprite& sprite, glm::vec3 centre, glm::vec3 halfX,
                     glm::vec3 halfY, bool flipX, bool flipY, glm::vec4 color) {
    const glm::vec2 c = glm::vec2(view.worldToScreen(centre));
    const glm::vec2 right = glm::vec2(view.worldToScreen(centre + halfX)) - c;
    const glm::vec2 up = glm::vec2(view.worldToScreen(centre + halfY)) - c;
    const float w = 2.0f * glm::length(right);
    const float h = 2.0f * glm::length(up);
    if (w < 0.01f || h < 0.01f) return;
    // Screen y points down, so a picture the right way up has `up` pointing to
    // negative y after the turn; a mirrored transform shows as a vertical flip.
    const float degrees = glm::degrees(std::atan2(right.y, right.x));
    const bool mirrored = right.x * up.y - right.y * up.x > 0.0f;
    const PixelRect source{0, 0, static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
    const PixelRect target{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    painter.drawRotated(sprite, source, target, degrees, flipX, flipY != mirrored, color);
}

}  // namespace gs
