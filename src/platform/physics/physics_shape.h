#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/physics_body.h"

class b2Body;
class b2Fixture;

namespace gs {

// A shape's outline in its object's own space (before the object's scale):
// circles and convex polygons. The scene places it on the body.
struct ShapeOutline {
    struct Circle {
        glm::vec2 center{0.0f};
        float radius = 0.5f;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<glm::vec2>> polygons;
};

// What every collider shares: solid or trigger, its own material values, and
// its Box2D fixtures on the body of the nearest Rigidbody up the hierarchy
// (or on a static body of its own when there is none).
class PhysicsShape : public Behaviour {
public:
    bool isTrigger = false;
    float bounciness = 0.0f;  // restitution; contacts use the average of both shapes'
    float friction = 0.6f;    // contacts use the average of both shapes'

    void setTrigger(bool trigger) { isTrigger = trigger; }
    // This shape's own material value; shapes sharing the default keep theirs.
    void setBounciness(float value) { bounciness = value; }
    void setFriction(float value) { friction = value; }

    virtual PhysicsSpace space() const = 0;
    virtual ShapeOutline outline() const = 0;
    // The body this shape is attached to (null while static or not yet in the world).
    PhysicsBody* attachedBody() const { return body_; }
    // The object whose components hear this shape's events besides its own.
    GameObject& bodyObject() const { return body_ ? body_->gameObject() : gameObject(); }
    bool inWorld() const { return !fixtures_.empty(); }
    uint32_t serial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsScene;
    friend class ContactTracker;
    void leaveScene();

    PhysicsScene* scene_ = nullptr;
    PhysicsBody* body_ = nullptr;
    b2Body* staticBody_ = nullptr;  // own body while no Rigidbody carries the shape
    std::vector<b2Fixture*> fixtures_;
    bool attached_ = false;
    uint32_t serial_ = 0;    // order of first registration: picking ties
    uint32_t attachId_ = 0;  // renewed at every attachment: stable event order, stale pairs never match
    uint64_t placementStamp_ = 0;
    int layer_ = 0;
};

}  // namespace gs
