/*
 * Answers which components of an object are of type T. The lookups skip components marked
 * destroyed, ask Behaviour::is about the others and convert a match with componentAs.
 * Behaviour::is remembers its dynamic_cast results in a table indexed by type, so a repeated
 * question costs an array read.
 */
#pragma once
// Template members of GameObject; included at the end of game_object.h.
#include "platform/core/behaviour.h"
#include "platform/core/component_list.h"

namespace gs {

template <class T>
bool Behaviour::is() const {
    // Without a type list there is nowhere to keep the answer, so the cast runs each time.
    if (!typeList_) return dynamic_cast<const T*>(this) != nullptr;
    using Kind = ComponentList::Kind;
    std::vector<Kind>& kinds = typeList_->kinds;
    const size_t index = typeIndex<T>();
    if (index < kinds.size() && kinds[index] != Kind::unknown) return kinds[index] == Kind::yes;
    const bool yes = dynamic_cast<const T*>(this) != nullptr;
    // The gap is filled with unknown: growing from 2 entries for index 5 gives 6, and 2 to 4 are
    // tested when first asked for.
    if (index >= kinds.size()) kinds.resize(index + 1, Kind::unknown);
    kinds[index] = yes ? Kind::yes : Kind::no;
    return yes;
}

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    // T cannot be deduced from this call, so it picks the overload taking a unique_ptr instead of
    // recursing.
    return static_cast<T*>(addComponent(makeComponent<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Behaviour::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->template is<T>()) return componentAs<T>(c.get());
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (!c->destroyed() && c->template is<T>()) found.push_back(componentAs<T>(c.get()));
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (T* found = o->getComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // The recursion repeats this test, so an inactive child ends the search of its whole branch.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = getComponent<T>()) return found;
    for (GameObject* c : children_)
        if (!c->destroyed())
            if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

}  // namespace gs
