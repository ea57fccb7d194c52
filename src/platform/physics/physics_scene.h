#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>
#include <glm/vec2.hpp>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_body.h"

namespace gs {

class Joint2D;
class PhysicsLayers;
class PhysicsShape;

// One Box2D world and the components that live in it. Components join when
// they are enabled and leave when disabled or destroyed; Box2D catches up
// lazily (before each step or query), once every part of an object exists.
class PhysicsScene : private b2DestructionListener {
public:
    PhysicsScene(PhysicsSpace space, const PhysicsLayers& layers, glm::vec2 gravity);
    ~PhysicsScene() override;
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    PhysicsSpace space() const { return space_; }
    b2World& world() { return world_; }

    void addBody(PhysicsBody& body);
    void removeBody(PhysicsBody& body);
    void addShape(PhysicsShape& shape);
    // Its pairs end at once: the exits go out before this returns.
    void removeShape(PhysicsShape& shape);
    void addJoint(Joint2D& joint);
    void removeJoint(Joint2D& joint);

    // Brings Box2D up to date: new and removed parts, placements moved by
    // code, layers, trigger flags and materials.
    void prepare();
    // One fixed step: prepare, push the bodies' fields, step, write the
    // motion back to the transforms, then deliver the step's events.
    void step(float seconds);
    // After the layer matrix changed: contacts are checked against it again.
    void refilterAll();
    // The shapes whose outline contains the point.
    void shapesAt(glm::vec2 point, std::vector<PhysicsShape*>& found);

    // Times Box2D's own part of each step (off by default: the clock reads
    // cost a little in every step). The frame benchmarks read it beside the
    // whole frame, to tell the engine's share from Box2D's.
    void timeBox2dSteps(bool on) { timeBox2dSteps_ = on; }
    // Box2D's stepping time since the last call, in seconds.
    double takeBox2dSeconds() { return std::exchange(box2dSeconds_, 0.0); }

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    PhysicsBody* nearestBody(const PhysicsShape& shape) const;
    void createBody(PhysicsBody& body);
    void syncPlacement(PhysicsBody& body);
    void applyMass(PhysicsBody& body);
    void writeBack(PhysicsBody& body);
    void keepInRange(PhysicsBody& body);
    void attach(PhysicsShape& shape);
    void detach(PhysicsShape& shape);
    void syncShape(PhysicsShape& shape);
    void connect(Joint2D& joint);
    void stepBox2d(float seconds);
    void breakOverloadedJoints(float seconds);

    PhysicsSpace space_;
    ContactTracker tracker_;  // outlives the world that calls it
    b2World world_;
    b2Body* ground_ = nullptr;  // the fixed end of joints without a connected body
    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsShape*> shapes_;
    std::vector<Joint2D*> joints_;
    bool dirty_ = false;
    bool timeBox2dSteps_ = false;
    double box2dSeconds_ = 0.0;
    uint32_t nextSerial_ = 0;
    uint32_t nextAttachId_ = 0;
};

}  // namespace gs
