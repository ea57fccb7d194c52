/*
 * Keeps a list of the enabled event systems for each world, in the order they were enabled. The
 * last entry is the current one, so disabling it hands the role back to the one enabled before it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(EventSystem);

namespace {
struct EnabledEventSystems {
    std::vector<EventSystem*> list;
};
std::vector<EventSystem*>& enabledSystems(const World& world) { return world.local<EnabledEventSystems>().list; }
constexpr int kDefaultDragThreshold = 10;
}  // namespace

EventSystem* EventSystem::current(const World& world) {
    const auto& systems = enabledSystems(world);
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::onEnable() { enabledSystems(world()).push_back(this); }

// Erasing keeps the order of the rest, which current() relies on.
void EventSystem::onDisable() { std::erase(enabledSystems(world()), this); }

int dragThreshold(const World& world) {
    const EventSystem* e = EventSystem::current(world);
    return e ? e->pixelDragThreshold : kDefaultDragThreshold;
}

}  // namespace gs
