/*
 * Hands a sprite to drawWorldSprite as a centre and two half-edge vectors taken from the object's
 * world matrix.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/data/component_table.h"
#include "platform/render/world_sprite.h"

namespace gs {

GS_COMPONENT(SpriteRenderer);

glm::vec2 SpriteRenderer::drawnSize() const {
    // Both sides must be positive, so (2, 0) also falls back: a 200x100 picture then measures 2 by
    // 1 units.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    return glm::vec2(sprite.width(), sprite.height()) / Sprite::pixelsPerUnit;
}

void SpriteRenderer::drawWorld(Painter& painter, const CameraView& view) {
    if (!sprite) return;
    const glm::mat4 m = transform().localToWorld();
    const glm::vec2 half = drawnSize() * 0.5f;
    drawWorldSprite(painter, view, sprite, glm::vec3(m[3]), glm::vec3(m[0]) * half.x, glm::vec3(m[1]) * half.y, flipX, flipY,
                    color);
}

}  // namespace gs
