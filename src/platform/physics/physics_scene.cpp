/*
 * Keeps a Box2D world in step with the components registered in it. The add calls store a pointer
 * and raise dirty_; prepare() later creates the missing bodies, then attaches shapes and connects
 * joints, because a shape needs its body's pose and a joint needs both its bodies. step() pushes
 * component fields in, solves, writes the motion back and last lets the tracker report contact
 * changes. Components and Box2D parts refer to each other by raw pointer, so code that destroys a
 * Box2D part must also clear the component's pointer. Exit handlers run inside detach(), so
 * callers finish their bookkeeping or copy their lists first.
 */
#include "platform/physics/physics_scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/fixture_builder.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_limits.h"
#include "platform/physics/physics_shape.h"
#include "platform/physics/plane_pose.h"

namespace gs {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// A static shape's placement as Box2D can take it.
PlanePose boundedPose(PlanePose pose, const GameObject& object) {
    // Two separate statements, so that a clamped position does not short-circuit the clamping of
    // the angle.
    const bool moved = clampToLimit(pose.position, kFarthestPosition);
    const bool turned = clampToLimit(pose.angle, kLargestAngle);
    if (moved || turned) warnClamped(object, "placement");
    return pose;
}

// The mass data of a body's shapes at density 1, summed as Box2D's own
// ResetMassData does. Shapes far from their body relative to their size leave
// the turning inertia about the centre to rounding, where Box2D's assertion
// on it would end the program: such a body is told apart.
struct ShapeMass {
    b2MassData data{};  // inertia about the body's origin, as b2Body::GetMassData gives it
    bool turnable = false;
};

ShapeMass shapeMass(const b2Body& body) {
    float mass = 0.0f;
    float inertia = 0.0f;
    b2Vec2 center(0.0f, 0.0f);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2MassData part;
        f->GetShape()->ComputeMass(&part, 1.0f);
        mass += part.mass;
        center += part.mass * part.center;
        inertia += part.I;
    }
    if (mass > 0.0f) center *= 1.0f / mass;
    ShapeMass m;
    // Parallel axis rule: the inertia about the origin less mass times the squared distance of the
    // centre. A unit square 1000 away has about 1e6 + 0.17, leaving 0.17, which is below 1e-5 *
    // 1e6 = 10, so it is not turnable; 10 away, 0.17 beats 0.001 and it is.
    const float aboutCentre = inertia - mass * b2Dot(center, center);
    m.turnable = std::isfinite(inertia) && std::isfinite(aboutCentre) && aboutCentre > 1e-5f * inertia;
    // Negated so that a NaN inertia lands here too. Such bodies get an inertia of 0 below, and
    // counting them as turnable spares them the warning in applyMass.
    if (!(inertia > 0.0f) || body.IsFixedRotation()) m.turnable = true;  // Box2D gives it no inertia
    m.data.mass = mass;
    m.data.center = center;
    m.data.I = m.turnable && inertia > 0.0f && !body.IsFixedRotation() ? aboutCentre + mass * b2Dot(center, center) : 0.0f;
    return m;
}
}  // namespace

PhysicsScene::PhysicsScene(PhysicsSpace space, const PhysicsLayers& layers, glm::vec2 gravity)
    : space_(space), tracker_(space, layers), world_(toB2(gravity)) {
    world_.SetContactFilter(&tracker_);
    world_.SetContactListener(&tracker_);
    world_.SetDestructionListener(this);
    b2BodyDef ground;
    // A default b2BodyDef is a static body at the origin with angle 0, so a point local to ground_
    // is also a world point. Joints without a connected body rely on that.
    ground_ = world_.CreateBody(&ground);
}

// No exits are delivered here: the components just lose their pointers, which would dangle once
// world_ is destroyed.
PhysicsScene::~PhysicsScene() {
    // The world frees every Box2D part; the components only forget theirs.
    for (PhysicsShape* s : shapes_) {
        s->scene_ = nullptr;
        s->body_ = nullptr;
        s->staticBody_ = nullptr;
        s->fixtures_.clear();
        s->attached_ = false;
    }
    for (PhysicsBody* b : bodies_) {
        b->scene_ = nullptr;
        b->body_ = nullptr;
        b->shapes_.clear();
    }
    for (Joint2D* j : joints_) {
        j->scene_ = nullptr;
        j->joint_ = nullptr;
    }
    world_.SetDestructionListener(nullptr);
}

void PhysicsScene::addBody(PhysicsBody& body) {
    // Set before the loop below, since nearestBody accepts a body only when its scene_ is this
    // scene.
    body.scene_ = this;
    bodies_.push_back(&body);
    dirty_ = true;
    // Shapes below it that sat on a farther body (or none) move onto this one.
    std::vector<PhysicsShape*> moving;
    for (PhysicsShape* s : shapes_) {
        GameObject& o = s->gameObject();
        if (s->attached_ && (&o == &body.gameObject() || o.isDescendantOf(body.gameObject())) && nearestBody(*s) != s->body_)
            moving.push_back(s);
    }
    // Done after the walk over shapes_, because detach runs exit handlers. It also raises dirty_,
    // so the next prepare() attaches these shapes to the new body.
    for (PhysicsShape* s : moving) detach(*s);
}

void PhysicsScene::removeBody(PhysicsBody& body) {
    // Iterates over a copy, as detach erases the shape from body.shapes_. The shapes stay in
    // shapes_ and are attached again at the next prepare(), to a body farther up or to a static
    // one of their own.
    for (PhysicsShape* s : std::vector<PhysicsShape*>(body.shapes_)) detach(*s);
    if (body.body_) world_.DestroyBody(body.body_);
    body.body_ = nullptr;
    body.scene_ = nullptr;
    std::erase(bodies_, &body);
}

void PhysicsScene::addShape(PhysicsShape& shape) {
    shape.scene_ = this;
    // Given once and kept when the shape is removed and added again, unlike attachId_, which is
    // new for each attachment.
    if (shape.serial_ == 0) shape.serial_ = ++nextSerial_;
    shapes_.push_back(&shape);
    dirty_ = true;
}

void PhysicsScene::removeShape(PhysicsShape& shape) {
    // Out of shapes_ before detach, which raises dirty_: otherwise a later prepare() would attach
    // the shape again.
    std::erase(shapes_, &shape);
    shape.scene_ = nullptr;
    detach(shape);
}

void PhysicsScene::addJoint(Joint2D& joint) {
    joint.scene_ = this;
    joints_.push_back(&joint);
    dirty_ = true;
}

void PhysicsScene::removeJoint(Joint2D& joint) {
    if (joint.joint_) world_.DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
    joint.scene_ = nullptr;
    std::erase(joints_, &joint);
}

// Box2D calls this when DestroyBody takes a joint along, and frees the joint itself. Clearing
// joint_ keeps removeJoint from destroying it a second time; the component stays in joints_.
void PhysicsScene::SayGoodbye(b2Joint* joint) {
    // A body of the joint went away; the joint is made again when both are back.
    if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) owner->joint_ = nullptr;
    dirty_ = true;
}

// Searches from the shape's own object up through its parents, so a body on the same object wins
// over one above. Bodies of another scene are passed over, as are destroyed ones.
PhysicsBody* PhysicsScene::nearestBody(const PhysicsShape& shape) const {
    for (const GameObject* o = &shape.gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* body = dynamic_cast<PhysicsBody*>(c.get()); body && !body->destroyed() && body->scene_ == this)
                return body;
    return nullptr;
}

void PhysicsScene::createBody(PhysicsBody& body) {
    const PlanePose pose = planePose(body.transform());
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = toB2(body.bounded(pose.position, kFarthestPosition, "position"));
    def.angle = body.bounded(pose.angle, kLargestAngle, "angle");
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_.CreateBody(&def);
    body.configure(*body.body_);
    body.placementStamp_ = placementStamp(body.transform());
    // The pose as the transform has it, not the clamped one. If clamping changed it, writeBack
    // sees the difference after the step and brings the object to where its body is.
    body.syncedPosition_ = pose.position;
    body.syncedAngle_ = pose.angle;
    body.massDirty_ = true;
}

void PhysicsScene::syncPlacement(PhysicsBody& body) {
    const uint64_t stamp = placementStamp(body.transform());
    if (!body.body_ || stamp == body.placementStamp_) return;
    body.placementStamp_ = stamp;
    const PlanePose pose = planePose(body.transform());
    // A new stamp does not have to mean a new pose in the plane. Returning here avoids waking a
    // resting body for nothing.
    if (pose.position == body.syncedPosition_ && pose.angle == body.syncedAngle_) return;
    // Moved by code: the body jumps there and keeps its velocity.
    body.body_->SetTransform(toB2(body.bounded(pose.position, kFarthestPosition, "position")),
                             body.bounded(pose.angle, kLargestAngle, "angle"));
    body.body_->SetAwake(true);
    body.syncedPosition_ = pose.position;
    body.syncedAngle_ = pose.angle;
}

void PhysicsScene::applyMass(PhysicsBody& body) {
    body.massDirty_ = false;
    b2Body& b = *body.body_;
    if (b.GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape areas; the component's mass replaces it,
    // keeping the centre and scaling the inertia alike.
    const float mass = std::clamp(body.bounded(body.bodyMass(), kHeaviestMass, "mass"), kLightestMass, kHeaviestMass);
    ShapeMass shapes = shapeMass(b);
    b2MassData& data = shapes.data;
    if (!shapes.turnable) {
        // No turning inertia that Box2D could work with: the body keeps its angle.
        body.log().warning("PHYSICS: {}: its shapes lie too far from it to turn it", body.gameObject().path());
        if (!withinLimit(fromB2(data.center), kLargestShape)) data.center.SetZero();
    }
    // Inertia grows in proportion to mass. Shapes of mass 4 and inertia 6 at density 1, with a
    // component mass of 2, give 6 * 2 / 4 = 3. A body without shapes has mass 0 here and skips the
    // division.
    if (data.mass > 0.0f) data.I *= mass / data.mass;
    data.mass = mass;
    b.SetMassData(&data);
}

void PhysicsScene::writeBack(PhysicsBody& body) {
    b2Body& b = *body.body_;
    if (b.GetType() == b2_staticBody) return;
    const glm::vec2 position = fromB2(b.GetPosition());
    const float angle = b.GetAngle();
    if (position == body.syncedPosition_ && angle == body.syncedAngle_) return;
    // The angle goes out as the change since the last sync: from 1.2 to 1.5 radians passes 0.3.
    body.poseWriter_.write(body.transform(), position, angle - body.syncedAngle_);
    body.syncedPosition_ = position;
    body.syncedAngle_ = angle;
    // Taken after the write, so that syncPlacement does not mistake this change for a move made by
    // code.
    body.placementStamp_ = placementStamp(body.transform());
}

// Box2D's solving can run away (a chain of huge links pulling at each other):
// a body sent beyond the limits is brought back and stopped, before its
// motion grows into values on which the next step's time of impact never ends.
void PhysicsScene::keepInRange(PhysicsBody& body) {
    b2Body& b = *body.body_;
    const glm::vec2 position = fromB2(b.GetPosition());
    // withinLimit is false for NaN, so a body whose pose became NaN is caught too, and bounded
    // puts the bad value at 0.
    const bool placed = withinLimit(position, kFarthestPosition) && withinLimit(b.GetAngle(), kLargestAngle);
    const bool moving = withinLimit(fromB2(b.GetLinearVelocity()), kFastestSpeed) && withinLimit(b.GetAngularVelocity(), kFastestSpeed);
    if (placed && moving) return;
    if (!placed)
        b.SetTransform(toB2(body.bounded(position, kFarthestPosition, "position")), body.bounded(b.GetAngle(), kLargestAngle, "angle"));
    b.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    b.SetAngularVelocity(0.0f);
    body.noteClamped("velocity");
}

void PhysicsScene::attach(PhysicsShape& shape) {
    PhysicsBody* owner = nearestBody(shape);
    if (owner && !owner->body_) createBody(*owner);
    const Transform& t = shape.transform();
    const PlanePose pose = planePose(t);
    ShapePlacement placement;
    placement.scale = planeScale(t);
    b2Body* target;
    if (owner) {
        // The outline sits on the body where the shape's object lies relative to the body's.
        target = owner->body_;
        // Uses the Box2D body's pose, so prepare() must have run syncPlacement on the bodies
        // first. The offset is the world difference turned back by the body's angle: with the body
        // at (2, 0) turned 90 degrees and the shape at (2, 3), d is (0, 3) and the offset (3, 0).
        const float bodyAngle = target->GetAngle();
        const glm::vec2 d = pose.position - fromB2(target->GetPosition());
        const float c = std::cos(-bodyAngle);
        const float s = std::sin(-bodyAngle);
        placement.offset = {c * d.x - s * d.y, s * d.x + c * d.y};
        placement.angle = pose.angle - bodyAngle;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const PlanePose placed = boundedPose(pose, shape.gameObject());
        def.position = toB2(placed.position);
        def.angle = placed.angle;
        shape.staticBody_ = world_.CreateBody(&def);
        shape.placementStamp_ = placementStamp(t);
        target = shape.staticBody_;
    }
    shape.layer_ = PhysicsLayers::clampLayer(shape.gameObject().layer());
    shape.fixtures_ = buildFixtures(shape, placement, *target);
    shape.attachId_ = ++nextAttachId_;
    // Set even when buildFixtures returned nothing, so an outline that was skipped is not tried
    // again at each dirty prepare().
    shape.attached_ = true;
    if (owner) {
        shape.body_ = owner;
        owner->shapes_.push_back(&shape);
        owner->massDirty_ = true;
    }
}

void PhysicsScene::detach(PhysicsShape& shape) {
    if (!shape.attached_) return;
    // Must come before the fixtures are destroyed and attachId_ is reset, as the tracker resolves
    // the pairs from the intact shape.
    const std::vector<ContactTracker::Exit> exits = tracker_.takeExits(shape);
    if (shape.staticBody_) {
        world_.DestroyBody(shape.staticBody_);
    } else {
        for (b2Fixture* f : shape.fixtures_) f->GetBody()->DestroyFixture(f);
    }
    if (shape.body_) {
        std::erase(shape.body_->shapes_, &shape);
        // The remaining fixtures have a different total, so applyMass must set the component's
        // mass again before the next step.
        shape.body_->massDirty_ = true;
    }
    shape.fixtures_.clear();
    shape.staticBody_ = nullptr;
    shape.body_ = nullptr;
    shape.attachId_ = 0;
    shape.attached_ = false;
    dirty_ = true;
    // Box2D is consistent again before any handler runs.
    tracker_.deliver(exits);
}

void PhysicsScene::syncShape(PhysicsShape& shape) {
    if (!shape.attached_) return;
    const int layer = PhysicsLayers::clampLayer(shape.gameObject().layer());
    bool refilter = layer != shape.layer_;
    shape.layer_ = layer;
    for (b2Fixture* f : shape.fixtures_) {
        if (f->IsSensor() != shape.isTrigger) {
            f->SetSensor(shape.isTrigger);
            refilter = true;
        }
        if (f->GetRestitution() != shape.bounciness) f->SetRestitution(shape.bounciness);
        if (f->GetFriction() != shape.friction) f->SetFriction(shape.friction);
    }
    // Refilter makes Box2D ask ShouldCollide again for existing contacts and look for new pairs.
    // The body is woken because contacts between sleeping bodies are not updated.
    if (refilter)
        for (b2Fixture* f : shape.fixtures_) {
            f->Refilter();
            f->GetBody()->SetAwake(true);
        }
    // From here on it concerns shapes with a static body of their own. A shape on a PhysicsBody
    // keeps the placement attach gave it.
    if (!shape.staticBody_) return;
    const uint64_t stamp = placementStamp(shape.transform());
    if (stamp == shape.placementStamp_) return;
    shape.placementStamp_ = stamp;
    const PlanePose pose = boundedPose(planePose(shape.transform()), shape.gameObject());
    shape.staticBody_->SetTransform(toB2(pose.position), pose.angle);
}

void PhysicsScene::refilterAll() {
    for (PhysicsShape* s : shapes_)
        for (b2Fixture* f : s->fixtures_) {
            f->Refilter();
            f->GetBody()->SetAwake(true);
        }
}

void PhysicsScene::connect(Joint2D& joint) {
    auto* own = joint.gameObject().getComponent<Rigidbody2D>();
    // Leaving without a joint is no error: joint_ stays null, and prepare() tries again the next
    // time dirty_ is raised, for instance by addBody.
    if (!own || own->scene_ != this || !own->body_) return;
    b2Body* other = ground_;
    if (joint.connectedBody) {
        Rigidbody2D* target = joint.connectedBody.get();
        if (target->scene_ != this || !target->body_) return;
        other = target->body_;
    }
    if (joint.autoConfigureConnectedAnchor)
        joint.connectedAnchor = fromB2(other->GetLocalPoint(own->body_->GetWorldPoint(toB2(joint.anchor))));
    joint.joint_ = joint.create(world_, *own->body_, *other, joint.anchor, joint.connectedAnchor);
    joint.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&joint);
}

void PhysicsScene::prepare() {
    if (dirty_)
        for (PhysicsBody* b : bodies_)
            if (!b->body_) createBody(*b);
    for (PhysicsBody* b : bodies_) syncPlacement(*b);
    if (dirty_) {
        // Lowered before the work, so a change that raises it meanwhile is handled by the next
        // prepare().
        dirty_ = false;
        for (PhysicsShape* s : shapes_)
            if (!s->attached_) attach(*s);
        for (Joint2D* j : joints_)
            if (!j->joint_) connect(*j);
    }
    for (PhysicsShape* s : shapes_) syncShape(*s);
}

void PhysicsScene::step(float seconds) {
    prepare();
    // A world with nothing in it has nothing to step; Box2D would still time each of its phases.
    if (bodies_.empty() && shapes_.empty() && joints_.empty()) return;
    for (PhysicsBody* b : bodies_) {
        b->pushState(*b->body_, seconds);
        // After pushState, so that a mass marked dirty there is set before this step is solved.
        if (b->massDirty_) applyMass(*b);
    }
    stepBox2d(seconds);
    for (PhysicsBody* b : bodies_) {
        // The order matters: the body is brought into range first, so the transform and the
        // component's fields receive the corrected motion.
        keepInRange(*b);
        writeBack(*b);
        b->pullState(*b->body_);
    }
    breakOverloadedJoints(seconds);
    // Last, so that event handlers see transforms and fields as they are after the step.
    tracker_.update(world_, shapes_);
}

void PhysicsScene::stepBox2d(float seconds) {
    if (!timeBox2dSteps_) return world_.Step(seconds, kVelocityIterations, kPositionIterations);
    const auto begin = std::chrono::steady_clock::now();
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Box2D turns the last step's impulse into a force by the inverse step time: an impulse of 2 in
// 0.02 s is 100 newtons, which breaks a link with breakForce 80. Broken links are collected first
// because removeJoint erases from joints_.
void PhysicsScene::breakOverloadedJoints(float seconds) {
    std::vector<Joint2D*> broken;
    for (Joint2D* j : joints_)
        if (j->joint_ && j->breakForce > 0.0f && j->joint_->GetReactionForce(1.0f / seconds).Length() > j->breakForce)
            broken.push_back(j);
    for (Joint2D* j : broken) {
        j->log().info("PHYSICS: the link on '{}' broke", j->gameObject().path());
        removeJoint(*j);  // at once: later steps of this frame run without it
        j->gameObject().world().destroy(j);
    }
}

namespace {
class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, std::vector<PhysicsShape*>& found) : point_(point), found_(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        auto* shape = reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
        // Box2D offers fixtures by their enlarged boxes, so TestPoint decides. A shape can have
        // several fixtures, hence the search for duplicates, which also covers what the caller
        // already had in the list.
        if (shape && fixture->TestPoint(point_) && std::find(found_.begin(), found_.end(), shape) == found_.end())
            found_.push_back(shape);
        // True asks Box2D to go on with the next fixture; false would end the query.
        return true;
    }

private:
    b2Vec2 point_;
    std::vector<PhysicsShape*>& found_;
};
}  // namespace

void PhysicsScene::shapesAt(glm::vec2 point, std::vector<PhysicsShape*>& found) {
    // Brings in changes made since the last step, so the query sees current placements. Results
    // are appended to found, which is not cleared.
    prepare();
    const b2Vec2 p = toB2(point);
    PointQuery query(p, found);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-3f, 1e-3f);
    box.upperBound = p + b2Vec2(1e-3f, 1e-3f);
    world_.QueryAABB(&query, box);
}

}  // namespace gs
