#pragma once
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace gs {

// A component class's reference to "the one in this game", declared once in
// the class (static constexpr gs::WorldInstance<Manager> instance{};) and
// kept by each world, so two engines in one process never see each other's:
// Manager::instance(world()) is the manager that last took the place in that
// world while it lives, else nullptr.
template <class T>
class WorldInstance {
public:
    T* operator()(const World& world) const { return world.local<Slot>().current.get(); }
    // `component` becomes the one of its world.
    void set(T& component) const { component.world().template local<Slot>().current = &component; }

private:
    struct Slot {
        Ref<T> current;
    };
};

}  // namespace gs
