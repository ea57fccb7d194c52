#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/plane_pose.h"

class b2Body;

namespace gs {

class PhysicsScene;
class PhysicsShape;

// The two Box2D worlds: the table plane of the game's "3D" bodies, and the
// screen-space and rope world of the 2D bodies.
enum class PhysicsSpace { Table, Screen };

// What Rigidbody and Rigidbody2D share: a Box2D body that follows the
// object's placement when code moves it and writes its motion back after each step.
class PhysicsBody : public Behaviour {
public:
    virtual PhysicsSpace space() const = 0;
    b2Body* box2dBody() const { return body_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    friend class PhysicsScene;
    // Called by the scene before a step: push field changes to the body.
    virtual void pushState(b2Body& body, float stepSeconds) = 0;
    // Called by the scene after a step: read the motion back into the fields.
    virtual void pullState(b2Body& body) = 0;
    // Body type, damping and the like, when the body is made.
    virtual void configure(b2Body& body) = 0;
    virtual float bodyMass() const = 0;
    // Box2D forgets the mass when a body changes type; the scene sets it again.
    void markMassDirty() { massDirty_ = true; }
    // `v` within [-most, most] for Box2D; the first clamp of this body is logged.
    glm::vec2 bounded(glm::vec2 v, float most, const char* what);
    float bounded(float v, float most, const char* what);
    void noteClamped(const char* what);

private:
    void leaveScene();

    PhysicsScene* scene_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<PhysicsShape*> shapes_;  // attached to this body
    uint64_t placementStamp_ = 0;        // the transform's version at the last sync
    glm::vec2 syncedPosition_{0.0f};     // body pose last written to or read from the transform
    float syncedAngle_ = 0.0f;
    bool massDirty_ = true;
    bool clampLogged_ = false;
    PlanePoseWriter poseWriter_;
};

}  // namespace gs
