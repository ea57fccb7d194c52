#pragma once
#include <glm/glm.hpp>
#include <glm/vec4.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gs {

// An orthographic view of the world through a window of width x height
// pixels (y down). It looks along its own +z; "depth" is the distance in
// front of the camera plane.
struct CameraView {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float orthographicSize = 8.0f;  // half the view height in world units
    float width = 720.0f;
    float height = 1280.0f;

    float aspect() const { return width / height; }
    float pixelsPerUnit() const { return height / (2.0f * orthographicSize); }
    // Window pixels (x, y) and depth z -> world point at that depth.
    glm::vec3 screenToWorld(glm::vec3 screen) const;
    // World point -> window pixels (x, y) and its depth z.
    glm::vec3 worldToScreen(glm::vec3 world) const;
    // What the view shows of the table plane: x, y of the lower-left corner
    // and width, height in world units (y up), bounding the corners of a turned view.
    glm::vec4 visibleRect() const;
};

}  // namespace gs
