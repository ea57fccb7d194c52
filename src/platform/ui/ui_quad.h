#pragma once
#include <glm/glm.hpp>

#include "platform/render/painter.h"

namespace gs {

// Draws the part `source` (sprite pixels) of a sprite over `area` (x, y,
// width, height in canvas units, y up), placed on the screen by `toScreen`
// (a RectTransform's canvasMatrix, so turned and scaled UI draws right).
void drawCanvasRect(Painter& painter, const glm::mat3& toScreen, const Sprite& sprite, const PixelRect& source, glm::vec4 area,
                    glm::vec4 color);
// The whole sprite's pixels as a source rectangle.
PixelRect wholeSprite(const Sprite& sprite);

}  // namespace gs
