#pragma once
#include <glm/vec3.hpp>

#include "platform/physics/physics_body.h"

namespace gs {

// A body on the table. The game's "3D" bodies are Box2D bodies in the table
// plane (x, y): the transform keeps its z, forces and impulses act with their
// x and y (a z component changes nothing), and a body turns about z only.
// Gravity pulls along z, into the table, so it never moves a body.
class Rigidbody : public PhysicsBody {
public:
    float mass = 1.0f;
    float drag = 0.0f;  // linear: each step velocity *= 1 / (1 + drag * dt)
    bool isKinematic = false;
    bool useGravity = false;
    bool freezeRotation = true;  // contacts do not spin it; code still turns it
    glm::vec3 velocity{0.0f};    // run-time

    // Changes the momentum at once (velocity += impulse / mass).
    void addImpulse(glm::vec3 impulse);
    // Acts over the next physics step.
    void addForce(glm::vec3 force);
    glm::vec3 getVelocity() const { return velocity; }
    void setVelocity(glm::vec3 v);
    // A kinematic body stops and ignores forces and impulses; only code moves it.
    void setKinematic(bool kinematic);
    void setDrag(float value) { drag = value; }

    PhysicsSpace space() const override { return PhysicsSpace::Table; }

    template <class T>
    static void describe(T& t) {
        t.field("mass", &Rigidbody::mass);
        t.field("drag", &Rigidbody::drag);
        t.field("isKinematic", &Rigidbody::isKinematic);
        t.field("useGravity", &Rigidbody::useGravity);
        t.field("freezeRotation", &Rigidbody::freezeRotation);
        t.field("velocity", &Rigidbody::velocity);
    }

protected:
    void pushState(b2Body& body, float stepSeconds) override;
    void pullState(b2Body& body) override;
    void configure(b2Body& body) override;
    float bodyMass() const override { return mass; }

private:
    glm::vec2 pendingForce_{0.0f};
    glm::vec2 pulledVelocity_{0.0f};  // the velocity read back after the last step
};

}  // namespace gs
