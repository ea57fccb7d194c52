#pragma once
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gs {

class GameObject;

// Placement of a game object: local position, rotation and scale relative to
// its parent, with world-space views computed on demand. The world matrix is
// kept until this placement or an ancestor's changes (version()).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(glm::quat q);
    void setLocalScale(glm::vec3 s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    void setPosition(glm::vec3 p);
    void setRotation(glm::quat q);

    // Euler angles in degrees, applied z, then x, then y as the table's data uses them.
    glm::vec3 eulerAngles() const;
    glm::vec3 localEulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 up() const;
    glm::vec3 right() const;
    glm::vec3 forward() const;

    // Turns about an axis given in world space through the object's own centre.
    void rotate(glm::vec3 worldAxis, float radians);
    // Turns about an axis through a world point, moving the object around it.
    void rotateAround(glm::vec3 point, glm::vec3 worldAxis, float radians);

    glm::mat4 localToWorld() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;

    // Grows with every change of this placement, of an ancestor's and of the
    // parent, so systems that mirror the world placement (physics) see edits.
    uint64_t version() const;

private:
    friend class GameObject;  // re-parenting moves the world placement
    void touch();

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t version_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable uint64_t worldVersion_ = UINT64_MAX;  // the version world_ was worked out at; none yet
};

glm::quat eulerToQuat(glm::vec3 degrees);
glm::vec3 quatToEuler(glm::quat q);
glm::quat slerp(glm::quat from, glm::quat to, float t);

}  // namespace gs
