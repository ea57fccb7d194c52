/*
 * Registers joint components with the scene of the Screen space and builds their Box2D joints.
 * Enabling only hands the component over; the scene calls create later, once both bodies exist.
 * onDisable and onDestroy share leaveScene, and since the scene clears scene_ on removal, the
 * second of the two finds nothing to do.
 */
#include "platform/physics/joint_2d.h"

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include "platform/data/component_table.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_system.h"

namespace gs {

void Joint2D::onEnable() {
    if (PhysicsScene* scene = physicsSceneFor(*this, PhysicsSpace::Screen)) scene->addJoint(*this);
}

void Joint2D::onDisable() { leaveScene(); }
void Joint2D::onDestroy() { leaveScene(); }

void Joint2D::leaveScene() {
    if (scene_) scene_->removeJoint(*this);
}

b2Joint* HingeJoint2D::create(b2World& world, b2Body& own, b2Body& other, glm::vec2 ownAnchor, glm::vec2 otherAnchor) {
    b2RevoluteJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA.Set(ownAnchor.x, ownAnchor.y);
    def.localAnchorB.Set(otherAnchor.x, otherAnchor.y);
    // The angle between the bodies at this moment becomes the joint's zero, from which the limits
    // count.
    def.referenceAngle = other.GetAngle() - own.GetAngle();
    def.enableLimit = useLimits;
    // Box2D measures the angle of B relative to A; the limits are the own body's turn against the other.
    def.lowerAngle = -glm::radians(upperAngle);
    // Negating swaps the two ends, which keeps lower below upper: limits of -30 and 45 degrees
    // become -45 and 30.
    def.upperAngle = -glm::radians(lowerAngle);
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

b2Joint* DistanceJoint2D::create(b2World& world, b2Body& own, b2Body& other, glm::vec2 ownAnchor, glm::vec2 otherAnchor) {
    b2DistanceJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA.Set(ownAnchor.x, ownAnchor.y);
    def.localAnchorB.Set(otherAnchor.x, otherAnchor.y);
    const float now = b2Distance(own.GetWorldPoint(def.localAnchorA), other.GetWorldPoint(def.localAnchorB));
    const float length = distance > 0.0f ? distance : now;
    def.length = length;
    def.maxLength = length;
    // With no stiffness only the two limits act: equal ones make a rod, a minimum of 0 lets the
    // anchors come together.
    def.minLength = maxDistanceOnly ? 0.0f : length;
    def.stiffness = 0.0f;  // a rigid link, not a spring
    def.damping = 0.0f;
    def.collideConnected = enableCollision;
    return world.CreateJoint(&def);
}

}  // namespace gs

using gs::DistanceJoint2D;
using gs::HingeJoint2D;
GS_COMPONENT(HingeJoint2D);
GS_COMPONENT(DistanceJoint2D);
