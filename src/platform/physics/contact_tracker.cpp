#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_limits.h"
#include "platform/physics/physics_shape.h"
#include "platform/physics/shape_overlap.h"

namespace gs {

namespace {

// Every fixture that reaches the tracker must carry its PhysicsShape in the user data; the cast
// does not check it.
PhysicsShape* shapeOf(b2Fixture* fixture) { return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer); }

class OverlapQuery : public b2QueryCallback {
public:
    explicit OverlapQuery(std::vector<b2Fixture*>& found) : found_(found) {}
    bool ReportFixture(b2Fixture* fixture) override {
        found_.push_back(fixture);
        // Returning true tells Box2D to go on with the query; false would end it at the first
        // fixture.
        return true;
    }

private:
    std::vector<b2Fixture*>& found_;
};

}  // namespace

// Puts the shape with the smaller attachId_ first, so a pair has the same key whichever way round
// it was found. Ids 7 and 3 give the key (3 << 32) | 7 in either order.
ContactTracker::Pair ContactTracker::makePair(PhysicsShape* x, PhysicsShape* y) {
    if (x->attachId_ > y->attachId_) std::swap(x, y);
    return {(uint64_t{x->attachId_} << 32) | y->attachId_, x, y};
}

// Refusing sensors keeps Box2D from making contacts for triggers, which findOverlaps handles
// instead. The layers are asked before the budget, so pairs that could not collide anyway never
// cause the budget warning.
bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    return layers_.collide(shapeOf(a)->layer_, shapeOf(b)->layer_) && withinContactBudget(*a, *b);
}

// Shapes heaped on one spot (a scene with a thousand pucks in one place)
// would make contacts by the hundred thousand, each solved every step: past
// the budget, new pairs pass through each other until contacts end.
bool ContactTracker::withinContactBudget(b2Fixture& a, b2Fixture& b) {
    if (a.GetBody()->GetWorld()->GetContactCount() < kMostContacts) {
        // Dropping below the budget arms the warning again, so it is logged once for each time the
        // limit is reached and not for every refused pair.
        overBudgetWarned_ = false;
        return true;
    }
    // A pair that already has its contact (filtered again) keeps it.
    for (const b2ContactEdge* e = b.GetBody()->GetContactList(); e; e = e->next) {
        // Box2D may hold the two fixtures in either order, so both are compared.
        const b2Contact& c = *e->contact;
        if ((c.GetFixtureA() == &a && c.GetFixtureB() == &b) || (c.GetFixtureA() == &b && c.GetFixtureB() == &a)) return true;
    }
    if (!overBudgetWarned_) {
        overBudgetWarned_ = true;
        const PhysicsShape& shape = *shapeOf(&a);
        shape.log().warning("PHYSICS: {} pairs of shapes may touch at once; '{}' and the shapes coming near after it pass through",
                            kMostContacts, shape.gameObject().path());
    }
    return false;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    contact->SetFriction(0.5f * (a->GetFriction() + b->GetFriction()));
    contact->SetRestitution(0.5f * (a->GetRestitution() + b->GetRestitution()));
    noteTouching(*contact, +1);
}

// Also when a contact goes with a shape leaving the world (its shape still whole):
// that shape's pairs are gone from the list already, so the change brings no event.
void ContactTracker::EndContact(b2Contact* contact) { noteTouching(*contact, -1); }

void ContactTracker::noteTouching(b2Contact& contact, int change) {
    const Pair pair = makePair(shapeOf(contact.GetFixtureA()), shapeOf(contact.GetFixtureB()));
    touchCounts_[pair.key] += change;
    touchChanged_.push_back(pair);
}

// Exits, then enters, each in the order of the pairs.
void ContactTracker::diffTouching() {
    changing_.swap(touchChanged_);
    touchChanged_.clear();
    std::sort(changing_.begin(), changing_.end());
    changing_.erase(std::unique(changing_.begin(), changing_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    changing_.end());
    entering_.clear();
    for (const Pair& p : changing_) {
        const auto count = touchCounts_.find(p.key);
        const bool now = count != touchCounts_.end() && count->second > 0;
        if (count != touchCounts_.end() && !now) touchCounts_.erase(count);
        const bool before = std::binary_search(touching_.begin(), touching_.end(), p);
        if (before && !now) events_.push_back({Kind::Exit, false, p});
        if (!before && now) entering_.push_back({Kind::Enter, false, p});
    }
    events_.insert(events_.end(), entering_.begin(), entering_.end());
}

// Gathers the fixtures of enabled bodies that are not static, once per update, for findCandidates
// to test against each still trigger.
void ContactTracker::collectMoving(b2World& world) {
    moving_.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody && body->IsEnabled())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) moving_.push_back(f);
}

// Fills candidates_ with fixtures whose boxes come near the trigger's. The list is rough: it can
// contain the trigger itself and other fixtures of its body, which findOverlaps then sorts out.
void ContactTracker::findCandidates(b2World& world, b2Fixture& trigger) {
    candidates_.clear();
    if (trigger.GetBody()->GetType() != b2_staticBody) {
        OverlapQuery query(candidates_);
        world.QueryAABB(&query, trigger.GetAABB(0));
        return;
    }
    // A still trigger meets only moving shapes; they are few, so each is
    // checked directly. The broad phase's wider boxes would find more, but
    // this margin is already far wider than the exact test's tolerance, so
    // every shape that test accepts is a candidate; the exact test decides.
    b2AABB box = trigger.GetAABB(0);
    box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
    for (b2Fixture* f : moving_)
        if (b2TestOverlap(box, f->GetAABB(0))) candidates_.push_back(f);
}

// Tests each trigger fixture against its candidates, with the cheap checks first and the exact
// geometry last. Two overlapping triggers find each other from both sides, but makePair gives both
// finds one key and the duplicates are removed at the end.
void ContactTracker::findOverlaps(b2World& world, const std::vector<PhysicsShape*>& shapes) {
    overlappingNow_.clear();
    collectMoving(world);
    for (PhysicsShape* trigger : shapes) {
        if (!trigger->inWorld() || !trigger->isTrigger) continue;
        for (b2Fixture* mine : trigger->fixtures_) {
            findCandidates(world, *mine);
            const b2Body* myBody = mine->GetBody();
            for (b2Fixture* theirs : candidates_) {
                const b2Body* theirBody = theirs->GetBody();
                // Shapes on one body move together and do not trigger each other; this also drops
                // the trigger's own fixture from the query's results.
                if (theirBody == myBody) continue;
                if (myBody->GetType() == b2_staticBody && theirBody->GetType() == b2_staticBody) continue;
                PhysicsShape* other = shapeOf(theirs);
                if (!layers_.collide(trigger->layer_, other->layer_)) continue;
                if (!fixturesOverlap(*mine, *theirs)) continue;
                overlappingNow_.push_back(makePair(trigger, other));
            }
        }
    }
    std::sort(overlappingNow_.begin(), overlappingNow_.end());
    overlappingNow_.erase(std::unique(overlappingNow_.begin(), overlappingNow_.end(),
                                      [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                          overlappingNow_.end());
}

// One pass over both sorted lists: exits, then enters, each in the order of the pairs.
void ContactTracker::diffOverlaps() {
    entering_.clear();
    auto before = overlapping_.begin();
    auto now = overlappingNow_.begin();
    while (before != overlapping_.end() || now != overlappingNow_.end()) {
        if (now == overlappingNow_.end() || (before != overlapping_.end() && before->key < now->key)) {
            events_.push_back({Kind::Exit, true, *before++});
        } else if (before == overlapping_.end() || now->key < before->key) {
            entering_.push_back({Kind::Enter, true, *now++});
        } else {
            ++before;
            ++now;
        }
    }
    events_.insert(events_.end(), entering_.begin(), entering_.end());
}

void ContactTracker::update(b2World& world, const std::vector<PhysicsShape*>& shapes) {
    findOverlaps(world, shapes);
    events_.clear();
    diffTouching();
    diffOverlaps();
    for (const Pair& p : overlappingNow_) events_.push_back({Kind::Stay, true, p});
    // Handlers may take shapes out of the world (their exits are sent at once),
    // so each event is checked against the pairs as they stand when its turn comes.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        if (apply(e)) notifyPair(e.pair, e.kind, e.trigger);
    }
}

// Updates the reported list for one event and returns whether it should still be sent. An Exit is
// skipped when takeExits has already removed its pair, and a Stay when the pair ended earlier in
// this update.
bool ContactTracker::apply(const Event& e) {
    std::vector<Pair>& state = e.trigger ? overlapping_ : touching_;
    // The position found serves for erasing and for inserting, so the list stays sorted without
    // another sort.
    const auto at = std::lower_bound(state.begin(), state.end(), e.pair);
    const bool present = at != state.end() && at->key == e.pair.key;
    switch (e.kind) {
        case Kind::Exit:
            if (!present) return false;
            state.erase(at);
            return true;
        case Kind::Enter:
            // The key's upper half is the attachId_ of a and its lower half that of b, as they
            // were when the pair was found. A mismatch means a shape's id has changed since then,
            // so the Enter is out of date. Both shapes must still exist to be asked.
            if (present || e.pair.a->attachId_ != (e.pair.key >> 32) || e.pair.b->attachId_ != (e.pair.key & 0xffffffffu))
                return false;
            state.insert(at, e.pair);
            return true;
        case Kind::Stay:
            return present;
    }
    return false;
}

// One pass over each list, which stays sorted: a shape in a heap of others has
// many pairs, and erasing them one at a time moved the rest of the list each time.
std::vector<ContactTracker::Exit> ContactTracker::takeExits(const PhysicsShape& shape) {
    std::vector<Exit> exits;
    const auto involves = [&](const Pair& p) { return p.a == &shape || p.b == &shape; };
    for (const bool trigger : {false, true}) {
        std::vector<Pair>& state = trigger ? overlapping_ : touching_;
        for (const Pair& p : state) {
            if (!involves(p)) continue;
            // Each pair gives two records, one for each side. They hold objects and not shapes, so
            // deliver need not read the shapes again; the objects must live until then.
            exits.push_back({trigger, &p.a->gameObject(), &p.a->bodyObject(), &p.b->gameObject()});
            exits.push_back({trigger, &p.b->gameObject(), &p.b->bodyObject(), &p.a->gameObject()});
        }
        // With the pairs gone from the list, an Exit still queued in update finds nothing to erase
        // and is not sent a second time.
        state.erase(std::remove_if(state.begin(), state.end(), involves), state.end());
    }
    return exits;
}

void ContactTracker::deliver(const std::vector<Exit>& exits) const {
    for (const Exit& e : exits) notify(*e.object, e.bodyObject, *e.other, Kind::Exit, e.trigger);
}

// The handlers of the first side run before the second side is looked up, so both shapes must
// outlive those handlers.
void ContactTracker::notifyPair(const Pair& pair, Kind kind, bool trigger) const {
    notify(pair.a->gameObject(), &pair.a->bodyObject(), pair.b->gameObject(), kind, trigger);
    notify(pair.b->gameObject(), &pair.b->bodyObject(), pair.a->gameObject(), kind, trigger);
}

namespace {

using Kind = ContactTracker::Kind;

// The table flag chooses between the plain callbacks and their 2D versions. Collisions have no
// Stay callback, so that kind does nothing unless it concerns a trigger.
void call(Behaviour& c, GameObject& other, bool table, bool trigger, Kind kind) {
    if (trigger) {
        if (kind == Kind::Enter) table ? c.onTriggerEnter(other) : c.onTriggerEnter2D(other);
        if (kind == Kind::Stay) table ? c.onTriggerStay(other) : c.onTriggerStay2D(other);
        if (kind == Kind::Exit) table ? c.onTriggerExit(other) : c.onTriggerExit2D(other);
    } else {
        if (kind == Kind::Enter) table ? c.onCollisionEnter(other) : c.onCollisionEnter2D(other);
        if (kind == Kind::Exit) table ? c.onCollisionExit(other) : c.onCollisionExit2D(other);
    }
}

// Disabled components hear physics events too, so they can enable themselves
// in response; destroyed ones never do.
void callComponents(GameObject& object, GameObject& other, bool table, bool trigger, Kind kind) {
    const auto& components = object.components();
    // The size is read again on each pass and the component fetched by index, so no iterator is
    // held while a handler runs.
    for (size_t i = 0; i < components.size(); ++i) {
        Behaviour* c = components[i].get();
        if (!c->destroyed()) guarded(*c, "physics event", [&] { call(*c, other, table, trigger, kind); });
    }
}

}  // namespace

// Tells the shape's own object first, then the object that carries its body when that is another
// one. The comparison keeps an object that has both shape and body from hearing the event twice.
void ContactTracker::notify(GameObject& object, GameObject* bodyObject, GameObject& other, Kind kind, bool trigger) const {
    const bool table = space_ == PhysicsSpace::Table;
    callComponents(object, other, table, trigger, kind);
    if (bodyObject && bodyObject != &object) callComponents(*bodyObject, other, table, trigger, kind);
}

}  // namespace gs
