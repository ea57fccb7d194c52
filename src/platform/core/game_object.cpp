/*
 * Maintains the object tree: activity, parent links, lookup by path and ownership of components.
 * Whether an object is active in the hierarchy depends on its own flag and its ancestors; the
 * result is cached and pushed down the tree when a flag or parent changes. The world is told of
 * activity, parent and component changes.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace gs {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    refreshActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActivity(bool parentActive) {
    const bool now = activeSelf_ && parentActive && !destroyed();
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    world_.activityChanged(*this, now);
    // A callback above may have changed this object's own activity again.
    if (activeInHierarchy_ != now) return;
    // Walked by index because callbacks may add children, and a growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActivity(now);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
    // Refusing itself or a descendant as parent keeps the tree free of cycles, which the upward
    // walks need in order to end.
    if (destroyed() || parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // Read before the links change, since afterwards the placement would be worked out under the
    // new parent.
    const glm::vec3 position = transform_.position();
    const glm::quat rotation = transform_.rotation();
    GameObject* old = parent_;
    if (old) old->removeChild(this);
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    world_.parentChanged(*this, old);
    transform_.touch();
    if (keepWorldPlacement) {
        transform_.setPosition(position);
        transform_.setRotation(rotation);
    }
    refreshActivity(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::removeChild(GameObject* child) { std::erase(children_, child); }

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// An empty path gives this object. Each step takes the first live child of that name and never
// goes back to try a later namesake, even if the rest of the path fails.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : at->children_)
            if (!c->destroyed() && c->name_ == name) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    // Up the parent chain without recursion, however deep the tree: once for
    // the length, once writing the names from the end.
    size_t length = 0;
    for (const GameObject* o = this; o; o = o->parent_) length += o->name_.size() + (o->parent_ ? 1 : 0);
    // Prefilled with slashes, so only names are written. For "Ball" under "Table" the length is
    // 10: "Ball" goes in at 6, end steps over the slash to 5, and "Table" goes in at 0.
    std::string text(length, '/');
    size_t end = length;
    for (const GameObject* o = this; o; o = o->parent_) {
        end -= o->name_.size();
        text.replace(end, o->name_.size(), o->name_);
        if (o->parent_) --end;
    }
    return text;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Behaviour* GameObject::addComponent(std::unique_ptr<Behaviour> component) {
    Behaviour* added = component.get();
    // Set before the world is told, so that code handling the addition can reach the owner.
    added->owner_ = this;
    components_.push_back(std::move(component));
    world_.componentAdded(*added);
    return added;
}

void GameObject::removeComponent(Behaviour* component) {
    std::erase_if(components_, [&](const std::unique_ptr<Behaviour>& c) { return c.get() == component; });
}

}  // namespace gs
