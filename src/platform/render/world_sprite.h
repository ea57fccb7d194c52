#pragma once
#include <glm/glm.hpp>

#include "platform/render/sprite.h"

namespace gs {

class Painter;
struct CameraView;

// Draws a sprite centred on a world point, spanning the world vectors
// halfX and halfY from its centre to its right and top edges.
void drawWorldSprite(Painter& painter, const CameraView& view, const Sprite& sprite, glm::vec3 centre, glm::vec3 halfX,
                     glm::vec3 halfY, bool flipX, bool flipY, glm::vec4 color);

}  // namespace gs
