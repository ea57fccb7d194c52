/*
 * Creates and destroys game objects and drives their components through awake, onEnable, start,
 * the update passes, onDisable and onDestroy. New components wake at once or when the outermost
 * batch ends, then wait in pendingStart_ until runStarts finds them active and enabled. destroy()
 * only marks and queues; flushDestroyed later runs the last callbacks, drops the world's own
 * pointers and frees the memory. Flags on each component keep the callbacks paired and in order
 * even when one callback triggers another change.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/guard.h"

namespace gs {

World::World() = default;

World::~World() {
    // Tear down in reverse so that components see their objects still whole.
    for (GameObject* root : std::vector<GameObject*>(roots_)) destroy(root);
    // Runs the last callbacks while the scheduler, the log and the other members still exist.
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
    behaviours_.push_back(&c);
    // Queued even when inactive; runStarts keeps it waiting until it is awake, active and enabled.
    pendingStart_.push_back(&c);
    if (c.owner_->destroyed())
        c.destroyed_ = true;
    else if (c.owner_->activeInHierarchy())
        wakeOrDefer(c);
}

void World::endBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Behaviour*> waking;
    // Emptied first, because an awake may open a batch of its own and refill pendingWake_ during
    // the loop. A component whose object is inactive by now is skipped, and can still wake through
    // activityChanged.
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
        // Set before the callback, so a change made inside awake that leads back here does not run
        // it twice. awake does not depend on enabled_; only onEnable does.
        c.awoken_ = true;
        guarded(c, "awake", [&] { c.awake(); });
    }
    // Checked again after awake, which may have disabled the component, deactivated its object or
    // destroyed it.
    if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy() && !c.destroyed()) {
        c.enableCalled_ = true;
        guarded(c, "onEnable", [&] { c.onEnable(); });
    }
}

void World::disable(Behaviour& c) {
    // Pairs each onDisable with an earlier onEnable; a component that was never enabled gets
    // neither.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

void World::activityChanged(GameObject& object, bool nowActive) {
    // Indexed with a fresh size each turn, since a callback may add components to this object.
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

// Disabling a component leaves its routines running, while deactivating its object stops them. On
// an inactive object nothing happens yet, as wake reads enabled_ when the object becomes active.
void World::enabledChanged(Behaviour& c) {
    if (!c.owner_->activeInHierarchy()) return;
    if (c.enabled_)
        wakeOrDefer(c);
    else
        disable(c);
}

void World::parentChanged(GameObject& object, GameObject* oldParent) {
    // Without an old parent the object was a root, so its entry there must go before it is listed
    // again or hung under a parent.
    if (!oldParent) std::erase(roots_, &object);
    if (!object.parent_) roots_.push_back(&object);
    if (object.parent_ && object.parent_->destroyed()) markDestroyed(object);
}

void World::destroy(GameObject* object) {
    // Children are marked along with their parent, so destroying one afterwards returns here and
    // leaves it to the parent's teardown instead of queueing it twice.
    if (!object || object->destroyed()) return;
    markDestroyed(*object);
    destroyQueue_.push_back(object);
}

void World::destroy(Behaviour* component) {
    if (!component || component->destroyed()) return;
    component->destroyed_ = true;
    destroyedComponents_.push_back(component);
}

void World::markDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (auto& c : object.components_) c->destroyed_ = true;
    for (GameObject* child : object.children_) markDestroyed(*child);
}

void World::keepAcrossScenes(GameObject* object) {
    if (!object) return;
    // unloadScene checks the flag on roots only, so a kept object has to become one or it would go
    // with its parent.
    if (object->parent_) object->setParent(nullptr, true);
    object->keptAcrossScenes_ = true;
}

void World::unloadScene() {
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (!root->keptAcrossScenes_) destroy(root);
    flushDestroyed();
}

GameObject* World::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->destroyed() || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // For "a/b/c" the root must be named "a" and is asked for "b/c". When that fails the
        // search moves on, as several roots may share a name.
        if (GameObject* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void World::runStarts() {
    std::vector<Behaviour*> waiting;
    // The size is read again each turn, so a component added by a start() can start in this same
    // pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* c = pendingStart_[i];
        if (c->destroyed()) continue;
        if (c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            guarded(*c, "start", [&] { c->start(); });
        } else {
            waiting.push_back(c);
        }
    }
    pendingStart_.swap(waiting);
}

template <class F>
void World::forEachLive(const char* callback, F&& f) {
    // Components added during the pass wait for the next frame.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up by index because a callback may add components and make behaviours_
        // reallocate. Requiring started_ below keeps updates from running before start.
        Behaviour* b = behaviours_[i];
        if (!b->destroyed_ && b->started_ && b->enabled_ && b->owner_->activeInHierarchy_)
            guarded(*b, callback, [&] { f(*b); });
    }
}

void World::runFixedUpdates() { forEachLive("fixedUpdate", [](Behaviour& b) { b.fixedUpdate(); }); }
void World::runUpdates() { forEachLive("update", [](Behaviour& b) { b.update(); }); }
void World::runLateUpdates() { forEachLive("lateUpdate", [](Behaviour& b) { b.lateUpdate(); }); }

void World::end(Behaviour& c) {
    c.destroyed_ = true;
    disable(c);
    // A component that never woke gets no onDestroy. One destroyed by itself and then again with
    // its object in the same flush comes here twice, and ended_ stops the repeat.
    if (c.awoken_ && !c.ended_) {
        c.ended_ = true;
        guarded(c, "onDestroy", [&] { c.onDestroy(); });
    }
    scheduler_.stopAllOf(c);
}

void World::tearDown(GameObject& object) {
    // Tells flushDestroyed that the callbacks have run and the object may be freed; destroyed_
    // alone does not mean that.
    object.tornDown_ = true;
    object.destroyed_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) end(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) tearDown(*object.children_[i]);
}

void World::flushDestroyed() {
    // Callbacks below may destroy more, which lands in the freshly emptied queues and is handled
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
        std::erase_if(behaviours_, gone);
        std::erase_if(pendingStart_, gone);
        std::erase_if(pendingWake_, gone);
        // Only a surviving owner has to give up its component here; a destroyed owner is on its
        // way out whole.
        for (Behaviour* c : components)
            if (!c->owner_->destroyed()) c->owner_->removeComponent(c);
        for (GameObject* o : objects) {
            if (o->parent_ && !o->parent_->destroyed()) o->parent_->removeChild(o);
            std::erase(roots_, o);
        }
        // Frees children too, although only their parent was queued, since tearDown flags the
        // whole subtree. Objects newly destroyed by this round's callbacks and not yet torn down
        // stay for the next round.
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->tornDown_; });
    }
}

}  // namespace gs

