#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/physics/physics_body.h"

class b2Fixture;
class b2World;

namespace gs {

class GameObject;
class PhysicsLayers;
class PhysicsShape;

// Keeps which shapes touch (solids) and overlap (triggers) and turns each
// step's changes into events. Box2D reports nothing to components during its
// step: it tells the tracker which contacts began and ended touching, and
// after the step the tracker turns the pairs of shapes whose touching changed
// into events, so its work grows with the contacts that changed. It then
// delivers exits, enters and (for triggers) one stay per overlap, each kind
// in a stable order (by when the shapes came into the world). An overlap's
// first step brings its enter and then its first stay.
//
// Triggers: a trigger shape overlaps another shape when their outlines
// intersect, the layers collide, they are on different bodies and at least
// one of the bodies moves (dynamic or kinematic). The tracker finds these
// itself, so a kinematic body in a static volume keeps its overlap.
class ContactTracker : public b2ContactFilter, public b2ContactListener {
public:
    ContactTracker(PhysicsSpace space, const PhysicsLayers& layers) : space_(space), layers_(layers) {}

    enum class Kind { Enter, Stay, Exit };

    void update(b2World& world, const std::vector<PhysicsShape*>& shapes);

    // The exits of a shape that leaves the world, resolved while it is still whole.
    struct Exit {
        bool trigger;
        GameObject* object;
        GameObject* bodyObject;
        GameObject* other;
    };
    std::vector<Exit> takeExits(const PhysicsShape& shape);
    void deliver(const std::vector<Exit>& exits) const;

    // Box2D hooks: solids only (triggers are found by the tracker), layer matrix,
    // the world's contact budget, and contact materials as the average of both shapes'.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    struct Pair {
        uint64_t key;  // attachment ids of both shapes, lower first
        PhysicsShape* a;
        PhysicsShape* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Event {
        Kind kind;
        bool trigger;
        Pair pair;
    };

    static Pair makePair(PhysicsShape* x, PhysicsShape* y);
    bool withinContactBudget(b2Fixture& a, b2Fixture& b);
    void noteTouching(b2Contact& contact, int change);
    void diffTouching();
    void findOverlaps(b2World& world, const std::vector<PhysicsShape*>& shapes);
    void collectMoving(b2World& world);
    // The fixtures that may overlap a trigger's: those whose boxes meet its box.
    void findCandidates(b2World& world, b2Fixture& trigger);
    void diffOverlaps();
    bool apply(const Event& e);
    void notifyPair(const Pair& pair, Kind kind, bool trigger) const;
    void notify(GameObject& object, GameObject* bodyObject, GameObject& other, Kind kind, bool trigger) const;

    PhysicsSpace space_;
    const PhysicsLayers& layers_;
    std::vector<Pair> touching_, overlapping_;
    // Touching contacts of each pair of shapes (a pair may have several, one
    // per pair of fixtures), and the pairs whose count changed since the last update.
    std::unordered_map<uint64_t, int> touchCounts_;
    std::vector<Pair> touchChanged_;
    std::vector<Pair> changing_, overlappingNow_;  // scratch, kept to avoid allocations
    std::vector<Event> events_, entering_;
    std::vector<b2Fixture*> candidates_;
    bool overBudgetWarned_ = false;  // once each time the world reaches the budget
    std::vector<b2Fixture*> moving_;  // the fixtures on dynamic and kinematic bodies, this step
};

}  // namespace gs
