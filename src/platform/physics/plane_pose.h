#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gs {

class Transform;

// An object's placement as the physics worlds see it: world x and y and the
// turn about z. The transform's z and any tilt stay with the transform.
struct PlanePose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // radians, counter-clockwise seen from the camera
};

// Grows whenever the transform or one of its parents changes, so an
// unchanged stamp means an unmoved object.
uint64_t placementStamp(const Transform& transform);
PlanePose planePose(const Transform& transform);
// The object's x and y scale in the world (the product along its parents).
glm::vec2 planeScale(const Transform& transform);

// Moves a transform to the poses a physics body reaches, keeping its z and
// tilt. The parent's world placement is kept while nothing along the parent
// chain changes, so a step's write costs no matrix inverse; the result is the
// same as setting the world position and rotation.
class PlanePoseWriter {
public:
    void write(Transform& transform, glm::vec2 position, float turnedBy);

private:
    void refresh(const Transform& parent);

    const Transform* parent_ = nullptr;
    uint64_t parentStamp_ = 0;
    glm::mat4 parentToWorld_{1.0f};
    glm::mat4 worldToParent_{1.0f};
    glm::quat parentRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace gs
