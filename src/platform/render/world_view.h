#pragma once
#include <glm/glm.hpp>

namespace gs {

class Camera;

// How world units map to screen pixels for one frame: an orthographic view
// centred on the camera, y up in the world and down on the screen.
struct WorldView {
    glm::vec2 cameraPosition{0.0f};
    glm::vec2 screenSize{720.0f, 1280.0f};
    float pixelsPerUnit = 80.0f;

    static WorldView of(const Camera& camera, glm::vec2 screenSize);
    glm::vec2 toScreen(glm::vec3 world) const {
        return {screenSize.x * 0.5f + (world.x - cameraPosition.x) * pixelsPerUnit,
                screenSize.y * 0.5f - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
};

}  // namespace gs
