#pragma once
#include <glm/vec2.hpp>

namespace gs {

class Transform;

// An object's placement as the physics worlds see it: world x and y and the
// turn about z. The transform's z and any tilt stay with the transform.
struct PlanePose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // radians, counter-clockwise seen from the camera
};

// Grows whenever the transform or one of its parents changes (the sum of
// their change counters), so an unchanged stamp means an unmoved object.
unsigned placementStamp(const Transform& transform);
PlanePose planePose(const Transform& transform);
// The object's x and y scale in the world (the product along its parents).
glm::vec2 planeScale(const Transform& transform);
// Moves the transform to a pose the physics step produced, keeping its z and tilt.
void writePlanePose(Transform& transform, glm::vec2 position, float turnedBy);

}  // namespace gs
