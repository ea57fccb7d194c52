#include "platform/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "platform/data/component_registry.h"

namespace gs {

GS_COMPONENT(EventSystem);

namespace {
std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
constexpr int kDefaultDragThreshold = 10;
}  // namespace

EventSystem* EventSystem::current() { return enabledSystems().empty() ? nullptr : enabledSystems().back(); }

void EventSystem::onEnable() { enabledSystems().push_back(this); }

void EventSystem::onDisable() { std::erase(enabledSystems(), this); }

int dragThreshold() {
    const EventSystem* e = EventSystem::current();
    return e ? e->pixelDragThreshold : kDefaultDragThreshold;
}

}  // namespace gs
