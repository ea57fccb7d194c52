/*
 * Registers a body component with the scene of its space while it is enabled, and holds the values
 * meant for Box2D within their limits. Clamping is logged once per component, whichever value came
 * first.
 */
#include "platform/physics/physics_body.h"

#include "platform/physics/physics_limits.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_system.h"

namespace gs {

void PhysicsBody::onEnable() {
    if (PhysicsScene* scene = physicsSceneFor(*this, space())) scene->addBody(*this);
}

void PhysicsBody::onDisable() { leaveScene(); }
void PhysicsBody::onDestroy() { leaveScene(); }

void PhysicsBody::leaveScene() {
    if (scene_) scene_->removeBody(*this);
}

glm::vec2 PhysicsBody::bounded(glm::vec2 v, float most, const char* what) {
    if (clampToLimit(v, most)) noteClamped(what);
    return v;
}

void PhysicsBody::noteClamped(const char* what) {
    if (clampLogged_) return;
    clampLogged_ = true;
    warnClamped(gameObject(), what);
}

// The zero y is within any limit that is not negative, so only v can cause a clamp.
float PhysicsBody::bounded(float v, float most, const char* what) { return bounded(glm::vec2(v, 0.0f), most, what).x; }

}  // namespace gs
