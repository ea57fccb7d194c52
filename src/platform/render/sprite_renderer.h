#pragma once
#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/render/world_graphic.h"

namespace gs {

// Draws a sprite at its object's world position, z-rotation and scale.
class SpriteRenderer : public WorldGraphic {
public:
    Sprite sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
    glm::vec2 size{0.0f};  // world units; (0, 0) = the sprite's pixels at Sprite::pixelsPerUnit

    // The drawn size in world units before the object's scale.
    glm::vec2 drawnSize() const;
    void drawWorld(Painter& painter, const CameraView& view) override;

    template <class T> static void describe(T& t) {
        t.field("sprite", &SpriteRenderer::sprite);
        t.field("color", &SpriteRenderer::color);
        t.field("flipX", &SpriteRenderer::flipX);
        t.field("flipY", &SpriteRenderer::flipY);
        t.field("sortingOrder", &SpriteRenderer::sortingOrder);
        t.field("size", &SpriteRenderer::size);
    }
};

}  // namespace gs
