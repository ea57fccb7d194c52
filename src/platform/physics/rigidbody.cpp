/*
 * Keeps the fields of a table body in step with its Box2D body. Calls from game code change only
 * the fields; pushState sends them before a step and pullState reads the velocity back after it.
 * pulledVelocity_ remembers the last value read back or configured, so a differing field means
 * code wrote it.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "platform/data/component_table.h"
#include "platform/physics/physics_limits.h"

namespace gs {

void Rigidbody::addImpulse(glm::vec3 impulse) {
    if (isKinematic || mass <= 0.0f) return;
    // With mass 2 an impulse of 6 adds 3. The field then differs from pulledVelocity_, which makes
    // the next pushState send it.
    velocity.x += impulse.x / mass;
    velocity.y += impulse.y / mass;
}

void Rigidbody::addForce(glm::vec3 force) {
    if (!isKinematic) pendingForce_ += glm::vec2(force);
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (!isKinematic) velocity = {v.x, v.y, 0.0f};
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (kinematic) {
        velocity = glm::vec3(0.0f);
        pendingForce_ = glm::vec2(0.0f);
    }
}

void Rigidbody::configure(b2Body& body) {
    body.SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
    body.SetGravityScale(0.0f);
    body.SetLinearDamping(drag);
    body.SetFixedRotation(freezeRotation);
    if (isKinematic) velocity = glm::vec3(0.0f);
    const glm::vec2 v = bounded(glm::vec2(velocity), kFastestSpeed, "velocity");
    body.SetLinearVelocity({v.x, v.y});
    pulledVelocity_ = glm::vec2(velocity);
}

void Rigidbody::pushState(b2Body& body, float) {
    const b2BodyType type = isKinematic ? b2_kinematicBody : b2_dynamicBody;
    if (body.GetType() != type) {
        body.SetType(type);
        // Box2D works out the mass anew from the fixtures on a type change, so the mass field has
        // to be applied again; a kinematic body has none to apply.
        if (!isKinematic) markMassDirty();
    }
    if (body.GetLinearDamping() != drag) body.SetLinearDamping(drag);
    if (body.IsFixedRotation() != freezeRotation) {
        body.SetFixedRotation(freezeRotation);
        markMassDirty();  // Box2D forgets the mass here too
    }
    if (isKinematic) {
        velocity = glm::vec3(0.0f);
        pendingForce_ = glm::vec2(0.0f);
        body.SetLinearVelocity({0.0f, 0.0f});
        body.SetAngularVelocity(0.0f);
        return;
    }
    // The fields are the truth between steps: code may have written them.
    if (glm::vec2(velocity) != pulledVelocity_) {
        // Done only after a change: setting a nonzero velocity wakes a sleeping body, so an
        // untouched one can stay asleep.
        const glm::vec2 v = bounded(glm::vec2(velocity), kFastestSpeed, "velocity");
        body.SetLinearVelocity({v.x, v.y});
    }
    if (pendingForce_ != glm::vec2(0.0f)) {
        const glm::vec2 f = bounded(pendingForce_, kStrongestForce, "force");
        body.ApplyForceToCenter({f.x, f.y}, true);
    }
    // Cleared here, so a force acts for one step and has to be added again to keep pushing.
    pendingForce_ = glm::vec2(0.0f);
}

void Rigidbody::pullState(b2Body& body) {
    const b2Vec2 v = body.GetLinearVelocity();
    velocity = {v.x, v.y, 0.0f};
    pulledVelocity_ = {v.x, v.y};
}

}  // namespace gs

using gs::Rigidbody;
GS_COMPONENT(Rigidbody);
