/*
 * Exchanges state between the fields of a 2D body and its Box2D body around each step. pushState
 * sends the type, damping, changed velocities, summed forces and a waiting move target; pullState
 * reads the velocities back and remembers them, so the next push can tell what code has written
 * since. Angular velocity is in degrees in the field and in radians in Box2D.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/box2d.h>
#include <glm/gtc/constants.hpp>

#include "platform/core/game_object.h"
#include "platform/data/component_table.h"
#include "platform/physics/physics_limits.h"

namespace gs {

namespace {
constexpr float kDegToRad = glm::pi<float>() / 180.0f;

b2BodyType box2dType(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::addImpulse(glm::vec2 impulse) {
    if (bodyType == BodyType2D::Dynamic && mass > 0.0f) velocity += impulse / mass;
}

void Rigidbody2D::addForce(glm::vec2 force) {
    if (bodyType == BodyType2D::Dynamic) pendingForce_ += force;
}

// Only stored: the last target set before a step wins, and position() does not show it until that
// step has moved the body.
void Rigidbody2D::movePosition(glm::vec2 target) { moveTarget_ = target; }

void Rigidbody2D::setVelocity(glm::vec2 v) {
    if (bodyType != BodyType2D::Static) velocity = v;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (bodyType != BodyType2D::Static) angularVelocity = degreesPerSecond;
}

void Rigidbody2D::setKinematic(bool kinematic) { bodyType = kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic; }

glm::vec2 Rigidbody2D::position() const {
    if (const b2Body* body = box2dBody()) return {body->GetPosition().x, body->GetPosition().y};
    return glm::vec2(transform().position());
}

void Rigidbody2D::configure(b2Body& body) {
    body.SetType(box2dType(bodyType));
    // A step length of zero sends the fields but leaves a move target waiting for a real step.
    pushState(body, 0.0f);
}

void Rigidbody2D::pushState(b2Body& body, float stepSeconds) {
    const b2BodyType type = box2dType(bodyType);
    if (body.GetType() != type) {
        body.SetType(type);
        markMassDirty();
    }
    if (body.GetGravityScale() != gravityScale) body.SetGravityScale(gravityScale);
    if (body.GetLinearDamping() != linearDrag) body.SetLinearDamping(linearDrag);
    if (body.GetAngularDamping() != angularDrag) body.SetAngularDamping(angularDrag);
    if (body.IsFixedRotation() != freezeRotation) {
        body.SetFixedRotation(freezeRotation);
        markMassDirty();  // Box2D forgets the mass here too
    }
    if (bodyType == BodyType2D::Static) {
        velocity = glm::vec2(0.0f);
        angularVelocity = 0.0f;
    }
    if (velocity != pulledVelocity_) {
        const glm::vec2 v = bounded(velocity, kFastestSpeed, "velocity");
        body.SetLinearVelocity({v.x, v.y});
    }
    // Compared in degrees, exactly as pullState stored it, because a round trip through radians
    // could differ by rounding.
    if (angularVelocity != pulledAngularVelocity_)
        body.SetAngularVelocity(bounded(angularVelocity * kDegToRad, kFastestSpeed, "angular velocity"));
    if (pendingForce_ != glm::vec2(0.0f) && type == b2_dynamicBody) {
        const glm::vec2 f = bounded(pendingForce_, kStrongestForce, "force");
        body.ApplyForceToCenter({f.x, f.y}, true);
    }
    pendingForce_ = glm::vec2(0.0f);
    if (!moveTarget_ || stepSeconds <= 0.0f) return;
    const glm::vec2 to = bounded(*moveTarget_, kFarthestPosition, "move target");
    const b2Vec2 target{to.x, to.y};
    moveTarget_.reset();
    // Going from x 2.9 to 3.0 in a 0.02 s step takes 0.1 / 0.02 = 5 units per second. This must
    // come after the velocity field is sent, or the field would override it.
    if (type == b2_kinematicBody) {
        // Lent a velocity for this one step, so it sweeps there and pushes what it meets.
        body.SetLinearVelocity((1.0f / stepSeconds) * (target - body.GetPosition()));
        restoreAfterMove_ = true;
    } else {
        // Placed there directly, without meeting anything on the way, and the velocity is kept.
        // SetTransform does not wake a sleeping body, hence the next line.
        body.SetTransform(target, body.GetAngle());
        body.SetAwake(true);
    }
}

void Rigidbody2D::pullState(b2Body& body) {
    // The lent velocity must go before the read below, or it would land in the velocity field and
    // carry the body past its target in the next step.
    if (restoreAfterMove_) {
        restoreAfterMove_ = false;
        const glm::vec2 v = bounded(velocity, kFastestSpeed, "velocity");
        body.SetLinearVelocity({v.x, v.y});
    }
    const b2Vec2 v = body.GetLinearVelocity();
    velocity = {v.x, v.y};
    angularVelocity = body.GetAngularVelocity() / kDegToRad;
    pulledVelocity_ = velocity;
    pulledAngularVelocity_ = angularVelocity;
}

}  // namespace gs

using gs::Rigidbody2D;
GS_COMPONENT(Rigidbody2D);
