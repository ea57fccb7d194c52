/*
 * Drives components from creation to removal: componentAdded() lists a new one, wake() calls awake
 * and onEnable, runStarts() calls start, and the update passes then reach it while it stays active
 * and enabled. Destruction has two stages: destroy() marks and queues, then flushDestroyed() runs
 * onDisable and onDestroy, clears the raw pointers held in the lists and frees. Callbacks may
 * create, disable or destroy things midway, so state flags are set before a callback and checked
 * again after it.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/guard.h"

namespace gs {

World::World() = default;

World::~World() {
    // Tear down in reverse so that components see their objects still whole.
    for (GameObject* root : std::vector<GameObject*>(roots_)) destroy(root);
    flushDestroyed();
}

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* created = object.get();
    objects_.push_back(std::move(object));
    if (parent) {
        created->parent_ = parent;
        parent->children_.push_back(created);
    } else {
        roots_.push_back(created);
    }
    created->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    // A child of an object on its way out goes with it.
    if (parent && parent->destroyed()) markDestroyed(*created);
    return created;
}

void World::componentAdded(Behaviour& c) {
    c.addedOrder_ = ++componentsAdded_;
    if (c.updatePasses_ & kFixedUpdatePass) fixedUpdaters_.push_back(&c);
    if (c.updatePasses_ & kUpdatePass) updaters_.push_back(&c);
    if (c.updatePasses_ & kLateUpdatePass) lateUpdaters_.push_back(&c);
    // Set before the index and the wake check below look at it, so a component added to a dying
    // object does not wake.
    if (c.owner_->destroyed()) c.destroyed_ = true;
    components_.add(c);
    if (!c.destroyed_ && c.owner_->activeInHierarchy()) wakeOrDefer(c);
}

// Batches nest: at depth 2 the first call returns and the second wakes what is pending. The list
// is swapped out first because an awake may open a batch of its own and refill pendingWake_ while
// this loop runs.
void World::endBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Behaviour*> waking;
    waking.swap(pendingWake_);
    for (Behaviour* c : waking)
        if (!c->destroyed() && c->owner_->activeInHierarchy()) wake(*c);
}

void World::wakeOrDefer(Behaviour& c) {
    // Inside a batch only what has woken before may be enabled again at once.
    if (batchDepth_ > 0 && !c.awoken_)
        pendingWake_.push_back(&c);
    else
        wake(c);
}

void World::wake(Behaviour& c) {
    if (c.destroyed()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded(c, "awake", [&] { c.awake(); });
    }
    // Asked afresh because awake may have disabled or destroyed the component. A disabled one has
    // still had its awake; its onEnable waits until it is enabled.
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy() && !c.destroyed()) {
        c.enableCalled_ = true;
        guarded(c, "onEnable", [&] { c.onEnable(); });
    }
    queueStart(c);
}

void World::queueStart(Behaviour& c) {
    if (c.startQueued_ || c.started_ || !c.awoken_ || c.destroyed() || !c.isActiveAndEnabled()) return;
    c.startQueued_ = true;
    // With orders 2, 5, 9 queued and 5 starting (cursor 1), order 3 goes in at index 1, so the
    // cursor moves to 2 to stay on 5. Order 7 would go in behind the cursor's element and start in
    // this same pass.
    const auto at = std::upper_bound(startQueue_.begin(), startQueue_.end(), &c,
                                     [](const Behaviour* x, const Behaviour* y) { return x->addedOrder_ < y->addedOrder_; });
    // Before the one starting now: it waits for the next pass.
    if (starting_ && static_cast<size_t>(at - startQueue_.begin()) <= startCursor_) ++startCursor_;
    startQueue_.insert(at, &c);
}

// Keeps onDisable paired with onEnable: a component that was not told of being enabled hears
// nothing here, and clearing the flag first stops a nested call from repeating the callback.
void World::disable(Behaviour& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

void World::activityChanged(GameObject& object, bool nowActive) {
    // All of the object's components are listed as they now stand before any hears of it.
    for (const auto& c : object.components_) components_.refresh(*c);
    // Indexed, with the size read each round, because a callback may add components to this
    // object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour& c = *object.components_[i];
        if (nowActive) {
            wakeOrDefer(c);
        } else {
            disable(c);
            scheduler_.stopAllOf(c);
        }
    }
}

void World::enabledChanged(Behaviour& c) {
    components_.refresh(c);
    if (!c.owner_->activeInHierarchy()) return;
    if (c.enabled_)
        wakeOrDefer(c);
    else
        disable(c);
}

// Expects object.parent_ to hold the new parent already; a null on either side means the object
// was, or now is, a root.
void World::parentChanged(GameObject& object, GameObject* oldParent) {
    ++parentChanges_;
    if (!oldParent) std::erase(roots_, &object);
    if (!object.parent_) roots_.push_back(&object);
    if (object.parent_ && object.parent_->destroyed()) markDestroyed(object);
}

// Queues just the top object, since tearDown() reaches its children. The destroyed() check keeps
// an object from being queued twice.
void World::destroy(GameObject* object) {
    if (!object || object->destroyed()) return;
    markDestroyed(*object);
    destroyQueue_.push_back(object);
}

void World::destroy(Behaviour* component) {
    if (!component || component->destroyed()) return;
    markDestroyed(*component);
    destroyedComponents_.push_back(component);
}

void World::markDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) markDestroyed(*c);
    for (GameObject* child : object.children_) markDestroyed(*child);
}

void World::markDestroyed(Behaviour& c) {
    c.destroyed_ = true;
    components_.refresh(c);
}

void World::keepAcrossScenes(GameObject* object) {
    if (!object) return;
    // unloadScene() looks at the flag on roots alone, so a kept object has to become one.
    if (object->parent_) object->setParent(nullptr, true);
    object->keptAcrossScenes_ = true;
}

void World::unloadScene() {
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (!root->keptAcrossScenes_) destroy(root);
    flushDestroyed();
}

GameObject* World::find(std::string_view path) const {
    // For "a/b/c" the root name is "a" and "b/c" is searched below it. When several roots share
    // the name, a failed search moves on to the next.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->destroyed() || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void World::runStarts() {
    if (startQueue_.empty()) return;
    starting_ = true;
    for (startCursor_ = 0; startCursor_ < startQueue_.size(); ++startCursor_) {
        Behaviour* c = startQueue_[startCursor_];
        if (!c) continue;  // freed during the pass
        c->startQueued_ = false;
        // One that stopped being active leaves the queue; it joins again when it is active again.
        if (c->started_ || c->destroyed() || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        guarded(*c, "start", [&] { c->start(); });
    }
    starting_ = false;
    // Entries the pass has dealt with had startQueued_ cleared; one inserted before the cursor
    // still has it set and stays for the next pass.
    std::erase_if(startQueue_, [](const Behaviour* c) { return !c || !c->startQueued_; });
}

// The lists keep disabled components, and destroyed ones until the flush, so state is tested just
// before each call: one switched off by an earlier callback in the pass is skipped.
template <class F>
void World::forEachLive(const std::vector<Behaviour*>& pass, const char* callback, F&& f) {
    // Components added during the pass wait for the next frame.
    const size_t count = pass.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = pass[i];
        if (!b->destroyed_ && b->started_ && b->enabled_ && b->owner_->activeInHierarchy_)
            guarded(*b, callback, [&] { f(*b); });
    }
}

void World::runFixedUpdates() { forEachLive(fixedUpdaters_, "fixedUpdate", [](Behaviour& b) { b.fixedUpdate(); }); }
void World::runUpdates() { forEachLive(updaters_, "update", [](Behaviour& b) { b.update(); }); }
void World::runLateUpdates() { forEachLive(lateUpdaters_, "lateUpdate", [](Behaviour& b) { b.lateUpdate(); }); }

void World::end(Behaviour& c) {
    markDestroyed(c);
    disable(c);
    if (c.awoken_ && !c.ended_) {
        c.ended_ = true;
        guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
    scheduler_.stopAllOf(c);
}

// An object destroyed shortly before its parent can be reached twice, from the queue and through
// the parent; enableCalled_ and ended_ keep its callbacks from running again.
void World::tearDown(GameObject& object) {
    object.tornDown_ = true;
    object.destroyed_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) end(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) tearDown(*object.children_[i]);
}

void World::flushDestroyed() {
    // An onDisable or onDestroy may destroy more, which lands in the emptied queues and is handled
    // in another round.
    while (!destroyQueue_.empty() || !destroyedComponents_.empty()) {
        std::vector<Behaviour*> components;
        components.swap(destroyedComponents_);
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (Behaviour* c : components) end(*c);
        for (GameObject* o : objects) tearDown(*o);
        // Nothing may point at what is about to be freed.
        auto gone = [](Behaviour* b) { return b->destroyed(); };
        std::erase_if(fixedUpdaters_, gone);
        std::erase_if(updaters_, gone);
        std::erase_if(lateUpdaters_, gone);
        // During runStarts() entries are blanked instead of erased, so that startCursor_ keeps its
        // place.
        if (starting_)
            std::replace_if(startQueue_.begin(), startQueue_.end(), [](Behaviour* b) { return b && b->destroyed(); }, nullptr);
        else
            std::erase_if(startQueue_, gone);
        std::erase_if(pendingWake_, gone);
        // Must come before the objects are freed, as it reads each owner. Components of a
        // destroyed owner go with that owner.
        for (Behaviour* c : components)
            if (!c->owner_->destroyed()) c->owner_->removeComponent(c);
        for (GameObject* o : objects) {
            if (o->parent_ && !o->parent_->destroyed()) o->parent_->removeChild(o);
            std::erase(roots_, o);
        }
        // Tests tornDown_, not destroyed_: an object destroyed by a callback in this round is
        // marked but still has its own callbacks to come.
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->tornDown_; });
    }
}

}  // namespace gs

