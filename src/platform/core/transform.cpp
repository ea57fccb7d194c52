/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * Local setters stamp the transform from a rising count; localToWorld compares the newest stamp up
 * the parent chain with that of its cached matrix and rebuilds when they differ, so moving a
 * parent needs no walk over its children. World setters convert into the parent's space and end in
 * the local setters, which keeps the stamps right.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace gs {

namespace {
constexpr float kDegToRad = 0.0174532924f;

// Maps into [0, 360): -90 gives 270 and 725 gives 5. A tiny negative such as -0.00001 rounds to
// 360 when 360 is added, so values that close to a full turn become 0.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9999f) d = 0.0f;
    return d;
}
}  // namespace

glm::quat eulerToQuat(glm::vec3 degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // Applied to a vector, z turns first, then x, then y. quatToEuler inverts exactly this order,
    // so the two must change together.
    return qy * qx * qz;
}

glm::vec3 quatToEuler(glm::quat q) {
    // Inverse of qy * qx * qz, worked in double precision: near x = ±90 degrees
    // the single-precision terms lose the split between y and z.
    const glm::dquat d = glm::normalize(glm::dquat(q));
    const double sinX = 2.0 * (d.w * d.x - d.y * d.z);
    double x;
    double y;
    double z;
    // Also catches a sinX that rounding pushed past 1, for which asin would give NaN.
    if (std::abs(sinX) >= 1.0 - 1e-12) {
        // Gimbal lock: y and z turn about the same axis; give it all to y.
        x = std::copysign(glm::half_pi<double>(), sinX);
        // At x = 90, the angles y = 40 and z = 10 come out as y = 30 and z = 0, the same rotation.
        y = std::atan2(-2.0 * (d.x * d.z - d.w * d.y), 1.0 - 2.0 * (d.y * d.y + d.z * d.z));
        z = 0.0;
    } else {
        x = std::asin(sinX);
        y = std::atan2(2.0 * (d.x * d.z + d.w * d.y), 1.0 - 2.0 * (d.x * d.x + d.y * d.y));
        z = std::atan2(2.0 * (d.x * d.y + d.w * d.z), 1.0 - 2.0 * (d.x * d.x + d.z * d.z));
    }
    return {wrapDegrees(static_cast<float>(glm::degrees(x))), wrapDegrees(static_cast<float>(glm::degrees(y))),
            wrapDegrees(static_cast<float>(glm::degrees(z)))};
}

glm::quat slerp(glm::quat from, glm::quat to, float t) {
    return glm::slerp(from, to, glm::clamp(t, 0.0f, 1.0f));
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::touch() {
    // Stamps from the world's one rising count, so the newest stamp along the
    // parent chain tells whether anything on it changed since it was last read.
    version_ = owner_.world().nextTransformStamp();
}

uint64_t Transform::version() const {
    // Stamps of 5 here, 9 on the parent and 3 above it give 9. A change of parent must stamp the
    // moved transform too: 7 under a parent with 5 and 7 under one with 3 both read 7.
    uint64_t newest = version_;
    for (const Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->version_);
    return newest;
}

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(glm::quat q) {
    // Kept at unit length because the matrix conversion assumes it.
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    touch();
}

glm::mat4 Transform::localToWorld() const {
    const uint64_t now = version();
    if (now == worldVersion_) return world_;
    // Read right to left: scale first, then rotate, then translate.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                  glm::scale(glm::mat4(1.0f), localScale_);
    // The recursion fills the parents' caches too, so siblings reuse the same parent matrix.
    if (const Transform* p = parent()) m = p->localToWorld() * m;
    world_ = m;
    worldVersion_ = now;
    return m;
}

glm::vec3 Transform::position() const {
    if (const Transform* p = parent()) return p->transformPoint(localPosition_);
    return localPosition_;
}

glm::quat Transform::rotation() const {
    // Combines rotations only, so a parent's uneven scale, which does skew the matrix, has no
    // effect here.
    if (const Transform* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}

void Transform::setPosition(glm::vec3 p) {
    if (const Transform* parentTransform = parent()) p = parentTransform->inverseTransformPoint(p);
    setLocalPosition(p);
}

void Transform::setRotation(glm::quat q) {
    // Solves parent * local = q for local: under a parent turned 30 degrees about y, a wanted 90
    // about y becomes a local 60.
    if (const Transform* p = parent()) q = glm::inverse(p->rotation()) * q;
    setLocalRotation(q);
}

// The angles may differ from those set, though the rotation is the same: x = 100 alone reads back
// as (80, 180, 180).
glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation_); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(eulerToQuat(degrees)); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }

glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

void Transform::rotate(glm::vec3 worldAxis, float radians) {
    // Multiplying on the left turns about a world axis; on the right it would be a local one. The
    // axis must not be zero, as normalize divides by its length.
    setRotation(glm::angleAxis(radians, glm::normalize(worldAxis)) * rotation());
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 worldAxis, float radians) {
    const glm::quat turn = glm::angleAxis(radians, glm::normalize(worldAxis));
    // Turning (3, 0, 0) by 90 degrees about z around (1, 0, 0) takes the offset (2, 0, 0) to (0,
    // 2, 0), giving (1, 2, 0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    // Needs a matrix that can be inverted, so no scale on the chain may have a zero component.
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

}  // namespace gs
