#include "platform/core/behaviour.h"

#include <set>

#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_registry.h"

namespace gs {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().enabledChanged(*this);
}

void Behaviour::invoke(std::string_view operation, float seconds) {
    owner_->world().scheduler().schedule(*this, std::string(operation), seconds);
}

RoutineId Behaviour::startRoutine(Routine routine) {
    if (destroyed() || !owner_->activeInHierarchy()) return 0;
    return owner_->world().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { owner_->world().scheduler().stop(id); }

void Behaviour::stopAllRoutines() { owner_->world().scheduler().stopAllOf(*this); }

void reportFailedCallback(const Behaviour& component, const char* callback, const char* what) noexcept {
    try {
        // Once per type and callback: a failing update would otherwise fill the log every frame.
        static std::set<std::string> reported;
        const std::string where = componentTypeName(component) + "." + callback;
        if (!reported.insert(where).second) return;
        log::error("CORE: {} of '{}' failed: {}", where, component.gameObject().path(), what);
    } catch (...) {
    }
}

}  // namespace gs
