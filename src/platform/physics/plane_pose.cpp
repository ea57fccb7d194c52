/*
 * Converts between 3D transforms and the flat poses of physics: planePose reads x, y and the turn
 * about z, and PlanePoseWriter puts a moved pose back without disturbing z or tilt. The writer
 * reaches local space through matrices cached for the last parent, so repeated writes under an
 * unmoved parent reuse them.
 */
#include "platform/physics/plane_pose.h"

#include <cmath>

#include "platform/core/transform.h"

namespace gs {

uint64_t placementStamp(const Transform& transform) { return transform.version(); }

PlanePose planePose(const Transform& transform) {
    const glm::quat rotation = transform.rotation();
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    float angle;
    if (right.x * right.x + right.y * right.y > 1e-8f) {
        angle = std::atan2(right.y, right.x);
    } else {
        // Tilted a quarter turn about y: read the turn from the up direction.
        const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
        // A further turn of 30 degrees about z takes up to (-0.5, 0.87), and atan2(0.5, 0.87)
        // gives the 30 back.
        angle = std::atan2(-up.x, up.y);
    }
    const glm::vec3 p = transform.position();
    return {{p.x, p.y}, angle};
}

glm::vec2 planeScale(const Transform& transform) {
    glm::vec2 scale{1.0f};
    // (2, 1) on a parent and (3, 3) on its child give (6, 3); rotations along the chain play no
    // part.
    for (const Transform* t = &transform; t; t = t->parent()) scale *= glm::vec2(t->localScale());
    return scale;
}

void PlanePoseWriter::refresh(const Transform& parent) {
    const uint64_t stamp = parent.version();
    if (&parent == parent_ && stamp == parentStamp_) return;
    parent_ = &parent;
    parentStamp_ = stamp;
    parentToWorld_ = parent.localToWorld();
    worldToParent_ = glm::inverse(parentToWorld_);
    parentRotation_ = parent.rotation();
}

void PlanePoseWriter::write(Transform& transform, glm::vec2 position, float turnedBy) {
    const Transform* parent = transform.parent();
    if (!parent) {
        transform.setPosition({position.x, position.y, transform.localPosition().z});
        if (turnedBy != 0.0f) transform.setRotation(glm::angleAxis(turnedBy, glm::vec3(0, 0, 1)) * transform.localRotation());
        return;
    }
    refresh(*parent);
    // The world z is worked out first, since under a tilted parent a move in world x and y can
    // change the local z too.
    const float z = glm::vec3(parentToWorld_ * glm::vec4(transform.localPosition(), 1.0f)).z;
    transform.setLocalPosition(glm::vec3(worldToParent_ * glm::vec4(position.x, position.y, z, 1.0f)));
    if (turnedBy != 0.0f) {
        // Turned in world space, then brought back under the parent, so the turn is about world z
        // even when the parent is tilted.
        const glm::quat turned = glm::angleAxis(turnedBy, glm::vec3(0, 0, 1)) * (parentRotation_ * transform.localRotation());
        transform.setLocalRotation(glm::inverse(parentRotation_) * turned);
    }
}

}  // namespace gs
