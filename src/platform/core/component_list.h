#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace gs {

class Behaviour;

// A type asked about by its key: the key's address tells the types apart.
template <class T> struct TypeKey {
    static constexpr char id = 0;
};

// A small number of its own for each type asked about, given at its first
// question, so what a list has learnt of a type is one look-up away.
int nextTypeIndex();
template <class T> size_t typeIndex() {
    static const int index = nextTypeIndex();
    return static_cast<size_t>(index);
}

// What a world keeps for one concrete component type: its live components
// (not destroyed, enabled, on an active object) in the order they were
// added, which types it is or derives from, learnt as they are asked about,
// so a search by type tries each cast once per type and world, and how often
// one of its components was added, enabled, disabled, activated, deactivated
// or destroyed (each change counts, live or not either side of it).
struct ComponentList {
    enum class Kind : unsigned char { unknown, no, yes };
    std::vector<Behaviour*> live;
    std::vector<Kind> kinds;  // by typeIndex<T>()
    uint64_t changes = 0;
};

// A component known to be a T as a T: a plain cast for component classes, a
// checked one for interfaces a component may also implement.
template <class T, class B> T* componentAs(B* b) {
    if constexpr (std::is_base_of_v<Behaviour, T>)
        return static_cast<T*>(b);
    else
        return dynamic_cast<T*>(b);
}

}  // namespace gs
