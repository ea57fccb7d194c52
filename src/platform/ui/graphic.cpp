/*
 * Draws a piece of a sprite into a rectangle given in canvas units, by way of a matrix to screen
 * pixels. Upright rectangles go out as plain images on whole pixels; turned or mirrored ones go
 * out as rotated images about their centre.
 */
#include "platform/ui/graphic.h"

#include <cmath>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_quad.h"

namespace gs {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

PixelRect wholeSprite(const Sprite& sprite) {
    return {0.0f, 0.0f, static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
}

void drawCanvasRect(Painter& painter, const glm::mat3& toScreen, const Sprite& sprite, const PixelRect& source, glm::vec4 area,
                    glm::vec4 color) {
    if (area.z <= 0.0f || area.w <= 0.0f) return;
    const glm::vec2 lowerLeft(toScreen * glm::vec3(area.x, area.y, 1.0f));
    const glm::vec2 right = glm::vec2(toScreen * glm::vec3(area.x + area.z, area.y, 1.0f)) - lowerLeft;
    const glm::vec2 up = glm::vec2(toScreen * glm::vec3(area.x, area.y + area.w, 1.0f)) - lowerLeft;
    const glm::vec2 centre = lowerLeft + (right + up) * 0.5f;
    const float w = glm::length(right), h = glm::length(up);
    // Screen y runs down, so an unmirrored rectangle gives a negative cross product here.
    const bool mirrored = right.x * up.y - right.y * up.x > 0.0f;
    const PixelRect target{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (!mirrored && std::abs(right.y) < 1e-3f && std::abs(up.x) < 1e-3f && right.x > 0.0f) {
        // Whole-pixel edges, so the pieces of a sliced or tiled picture meet without seams.
        const float x0 = std::round(target.x), y0 = std::round(target.y);
        // The edges are rounded, not the width: a piece from 10.4 to 15.7 covers 10 to 16, and its
        // neighbour from 15.7 also starts at 16.
        const PixelRect snapped{x0, y0, std::round(target.x + target.w) - x0, std::round(target.y + target.h) - y0};
        painter.drawImage(sprite, source, snapped, color);
        return;
    }
    painter.drawRotated(sprite, source, target, glm::degrees(std::atan2(right.y, right.x)), false, mirrored, color);
}

}  // namespace gs
