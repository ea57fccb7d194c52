#include "platform/physics/plane_pose.h"

#include <cmath>

#include "platform/core/transform.h"

namespace gs {

unsigned placementStamp(const Transform& transform) {
    unsigned stamp = 0;
    for (const Transform* t = &transform; t; t = t->parent()) stamp += t->version();
    return stamp;
}

PlanePose planePose(const Transform& transform) {
    const glm::quat rotation = transform.rotation();
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    float angle;
    if (right.x * right.x + right.y * right.y > 1e-8f) {
        angle = std::atan2(right.y, right.x);
    } else {
        // Tilted a quarter turn about y: read the turn from the up direction.
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        angle = std::atan2(-up.x, up.y);
    }
    const glm::vec3 p = transform.position();
    return {{p.x, p.y}, angle};
}

glm::vec2 planeScale(const Transform& transform) {
    glm::vec2 scale{1.0f};
    for (const Transform* t = &transform; t; t = t->parent()) scale *= glm::vec2(t->localScale());
    return scale;
}

void writePlanePose(Transform& transform, glm::vec2 position, float turnedBy) {
    const float z = transform.position().z;
    transform.setPosition({position.x, position.y, z});
    if (turnedBy != 0.0f) transform.setRotation(glm::angleAxis(turnedBy, glm::vec3(0, 0, 1)) * transform.rotation());
}

}  // namespace gs
