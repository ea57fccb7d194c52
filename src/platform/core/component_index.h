#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component_list.h"

namespace gs {

// The live components of each type, kept up to date as components are
// added, enabled, disabled, activated and destroyed, so that a search by type
// costs what it finds. A search for a base type gathers the lists of the types
// derived from it; whether a type derives from it is tried once, on one
// component of that type.
class ComponentIndex {
public:
    ComponentIndex() = default;
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    // A component just added to the world, its place in the world's order already given.
    void add(Behaviour& component);
    // After anything that may make a component live or no longer live.
    void refresh(Behaviour& component);

    // How often components of type T (or derived from it) changed, as
    // ComponentList::changes counts, over the types a search for T has
    // found: those with a component that was live at one of its searches
    // (this is one). A type none of whose components has been live counts none.
    template <class T> uint64_t changesOf() const;
    template <class T> T* first() const;
    template <class T> std::vector<T*> all() const;
    // The same into `found`, reusing its storage.
    template <class T> void all(std::vector<T*>& found) const;

private:
    using Matcher = bool (*)(const Behaviour&);
    // The lists whose type is T or derives from it, found as far as the lists allow.
    struct Query {
        Matcher matches = nullptr;
        std::vector<const ComponentList*> matching;
        std::vector<size_t> untried;  // lists that were empty when tried, by their place in lists_
        size_t listsSeen = 0;
        uint64_t refillsSeen = 0;
    };

    const std::vector<const ComponentList*>& matching(const void* key, Matcher matches) const;
    template <class T> static bool isA(const Behaviour& b) { return b.is<T>(); }

    std::unordered_map<std::type_index, std::unique_ptr<ComponentList>> byType_;
    std::vector<ComponentList*> lists_;  // in the order their types first came
    const std::type_info* lastType_ = nullptr;
    ComponentList* lastList_ = nullptr;
    uint64_t refills_ = 0;               // how often a list went from empty to not
    mutable std::unordered_map<const void*, Query> queries_;
};

template <class T>
uint64_t ComponentIndex::changesOf() const {
    uint64_t changes = 0;
    for (const ComponentList* list : matching(&TypeKey<T>::id, &isA<T>)) changes += list->changes;
    return changes;
}

template <class T>
T* ComponentIndex::first() const {
    Behaviour* earliest = nullptr;
    for (const ComponentList* list : matching(&TypeKey<T>::id, &isA<T>))
        if (!list->live.empty() && (!earliest || list->live.front()->addedOrder() < earliest->addedOrder())) earliest = list->live.front();
    return earliest ? componentAs<T>(earliest) : nullptr;
}

template <class T>
std::vector<T*> ComponentIndex::all() const {
    std::vector<T*> found;
    all(found);
    return found;
}

template <class T>
void ComponentIndex::all(std::vector<T*>& found) const {
    found.clear();
    const std::vector<const ComponentList*>& lists = matching(&TypeKey<T>::id, &isA<T>);
    if (lists.size() == 1) {
        found.reserve(lists.front()->live.size());
        for (Behaviour* b : lists.front()->live) found.push_back(componentAs<T>(b));
        return;
    }
    std::vector<Behaviour*> merged;
    for (const ComponentList* list : lists) merged.insert(merged.end(), list->live.begin(), list->live.end());
    std::sort(merged.begin(), merged.end(), [](const Behaviour* x, const Behaviour* y) { return x->addedOrder() < y->addedOrder(); });
    found.reserve(merged.size());
    for (Behaviour* b : merged) found.push_back(componentAs<T>(b));
}

}  // namespace gs
