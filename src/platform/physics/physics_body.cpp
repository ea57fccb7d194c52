#include "platform/physics/physics_body.h"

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

}  // namespace gs
