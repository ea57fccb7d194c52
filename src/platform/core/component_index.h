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

namespace gs {

// The live components of one type (not destroyed, enabled, on an active
// object), in the order they were added to the world.
struct ComponentList {
    std::vector<Behaviour*> live;
};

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

    template <class T> T* first() const;
    template <class T> std::vector<T*> all() const;

private:
    using Matcher = bool (*)(const Behaviour&);
    template <class T> struct Key {
        static constexpr char id = 0;  // its address tells the types apart
    };
    // The lists whose type is T or derives from it, found as far as the lists allow.
    struct Query {
        Matcher matches = nullptr;
        std::vector<const ComponentList*> matching;
        std::vector<size_t> untried;  // lists that were empty when tried, by their place in lists_
        size_t listsSeen = 0;
        uint64_t refillsSeen = 0;
    };

    const std::vector<const ComponentList*>& matching(const void* key, Matcher matches) const;
    template <class T> static bool isA(const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; }
    template <class T> static T* as(Behaviour* b) {
        if constexpr (std::is_base_of_v<Behaviour, T>)
            return static_cast<T*>(b);
        else
            return dynamic_cast<T*>(b);
    }

    std::unordered_map<std::type_index, std::unique_ptr<ComponentList>> byType_;
    std::vector<ComponentList*> lists_;  // in the order their types first came
    const std::type_info* lastType_ = nullptr;
    ComponentList* lastList_ = nullptr;
    uint64_t refills_ = 0;               // how often a list went from empty to not
    mutable std::unordered_map<const void*, Query> queries_;
};

template <class T>
T* ComponentIndex::first() const {
    Behaviour* earliest = nullptr;
    for (const ComponentList* list : matching(&Key<T>::id, &isA<T>))
        if (!list->live.empty() && (!earliest || list->live.front()->addedOrder() < earliest->addedOrder())) earliest = list->live.front();
    return earliest ? as<T>(earliest) : nullptr;
}

template <class T>
std::vector<T*> ComponentIndex::all() const {
    const std::vector<const ComponentList*>& lists = matching(&Key<T>::id, &isA<T>);
    std::vector<Behaviour*> found;
    for (const ComponentList* list : lists) found.insert(found.end(), list->live.begin(), list->live.end());
    if (lists.size() > 1)
        std::sort(found.begin(), found.end(), [](const Behaviour* x, const Behaviour* y) { return x->addedOrder() < y->addedOrder(); });
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (Behaviour* b : found) typed.push_back(as<T>(b));
    return typed;
}

}  // namespace gs
