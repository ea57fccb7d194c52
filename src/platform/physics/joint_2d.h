#pragma once
#include <glm/vec2.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody_2d.h"

class b2Body;
class b2Joint;
class b2World;

namespace gs {

class PhysicsScene;

// A link between the Rigidbody2D on this object and `connectedBody` (or a
// fixed point of the world when that is empty). Anchors are in each body's
// own space; without a connected body `connectedAnchor` is a world point.
// With autoConfigureConnectedAnchor the connected anchor is taken, when the
// link is made, as the point where `anchor` lies then, so nothing jumps.
// A link pulled harder than breakForce in a step breaks: the component is
// destroyed after that step.
class Joint2D : public Behaviour {
public:
    Ref<Rigidbody2D> connectedBody;
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    float breakForce = 0.0f;  // newtons; 0 never breaks

    b2Joint* box2dJoint() const { return joint_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    template <class T>
    static void describe(T& t) {
        t.field("connectedBody", &Joint2D::connectedBody);
        t.field("anchor", &Joint2D::anchor);
        t.field("connectedAnchor", &Joint2D::connectedAnchor);
        t.field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
        t.field("enableCollision", &Joint2D::enableCollision);
        t.field("breakForce", &Joint2D::breakForce);
    }

protected:
    friend class PhysicsScene;
    // Makes the Box2D joint; the anchors are given in each body's own space.
    virtual b2Joint* create(b2World& world, b2Body& own, b2Body& other, glm::vec2 ownAnchor, glm::vec2 otherAnchor) = 0;

private:
    void leaveScene();
    PhysicsScene* scene_ = nullptr;
    b2Joint* joint_ = nullptr;
};

// A pin: both anchors stay together, the bodies turn about it, within
// lowerAngle..upperAngle (degrees, from how they lay when linked) with useLimits.
class HingeJoint2D : public Joint2D {
public:
    bool useLimits = false;
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;

    template <class T>
    static void describe(T& t) {
        Joint2D::describe(t);
        t.field("useLimits", &HingeJoint2D::useLimits);
        t.field("lowerAngle", &HingeJoint2D::lowerAngle);
        t.field("upperAngle", &HingeJoint2D::upperAngle);
    }

protected:
    b2Joint* create(b2World& world, b2Body& own, b2Body& other, glm::vec2 ownAnchor, glm::vec2 otherAnchor) override;
};

// Keeps the anchors `distance` apart (at most that far with maxDistanceOnly,
// like a rope). A distance of 0 or less takes the distance at creation.
class DistanceJoint2D : public Joint2D {
public:
    float distance = 0.0f;
    bool maxDistanceOnly = false;

    template <class T>
    static void describe(T& t) {
        Joint2D::describe(t);
        t.field("distance", &DistanceJoint2D::distance);
        t.field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
    }

protected:
    b2Joint* create(b2World& world, b2Body& own, b2Body& other, glm::vec2 ownAnchor, glm::vec2 otherAnchor) override;
};

}  // namespace gs
