/*
 * Registers a collider with the scene for its space when it is enabled and takes it out on disable
 * or destroy, through one shared exit that does nothing without a scene.
 */
#include "platform/physics/physics_shape.h"

#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_system.h"

namespace gs {

void PhysicsShape::onEnable() {
    if (PhysicsScene* scene = physicsSceneFor(*this, space())) scene->addShape(*this);
}

void PhysicsShape::onDisable() { leaveScene(); }
void PhysicsShape::onDestroy() { leaveScene(); }

void PhysicsShape::leaveScene() {
    if (scene_) scene_->removeShape(*this);
}

}  // namespace gs
