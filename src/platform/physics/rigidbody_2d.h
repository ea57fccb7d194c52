#pragma once
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/physics/physics_body.h"

namespace gs {

enum class BodyType2D { Dynamic, Kinematic, Static };
inline std::vector<std::pair<BodyType2D, const char*>> enumNames(BodyType2D) {
    return {{BodyType2D::Dynamic, "dynamic"}, {BodyType2D::Kinematic, "kinematic"}, {BodyType2D::Static, "static"}};
}

// A body of the screen-space and rope world (Box2D, gravity -9.81 along y
// scaled by gravityScale).
class Rigidbody2D : public PhysicsBody {
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    glm::vec2 velocity{0.0f};       // run-time
    float angularVelocity = 0.0f;   // run-time, degrees per second

    void addImpulse(glm::vec2 impulse);
    void addForce(glm::vec2 force);
    // A kinematic body gets there at the next step, pushing what it meets on
    // the way; other bodies are put there at the next step. The last call wins.
    void movePosition(glm::vec2 position);
    glm::vec2 getVelocity() const { return velocity; }
    void setVelocity(glm::vec2 v);
    void setAngularVelocity(float degreesPerSecond);
    void setKinematic(bool kinematic);
    glm::vec2 position() const;

    PhysicsSpace space() const override { return PhysicsSpace::Screen; }

    template <class T>
    static void describe(T& t) {
        t.field("bodyType", &Rigidbody2D::bodyType);
        t.field("gravityScale", &Rigidbody2D::gravityScale);
        t.field("mass", &Rigidbody2D::mass);
        t.field("linearDrag", &Rigidbody2D::linearDrag);
        t.field("angularDrag", &Rigidbody2D::angularDrag);
        t.field("freezeRotation", &Rigidbody2D::freezeRotation);
        t.field("velocity", &Rigidbody2D::velocity);
        t.field("angularVelocity", &Rigidbody2D::angularVelocity);
    }

protected:
    void pushState(b2Body& body, float stepSeconds) override;
    void pullState(b2Body& body) override;
    void configure(b2Body& body) override;
    float bodyMass() const override { return mass; }

private:
    glm::vec2 pendingForce_{0.0f};
    glm::vec2 pulledVelocity_{0.0f};
    float pulledAngularVelocity_ = 0.0f;
    std::optional<glm::vec2> moveTarget_;
    bool restoreAfterMove_ = false;  // a kinematic move lends the body a velocity for one step
};

}  // namespace gs
