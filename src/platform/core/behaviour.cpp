/*
 * Gives a component access to its world, reached through the object that owns it. Services, timed
 * operations and routines are looked up in the world or handed to its scheduler, so the owner must
 * be set before they are used. Failures inside callbacks are turned into log entries here.
 */
#include "platform/core/behaviour.h"

#include <stdexcept>

#include "platform/core/component_registry.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace gs {

namespace {
template <class S>
S& required(const World& world, const char* what) {
    S* service = world.service<S>();
    // Throwing here lets the accessors return references, so their callers need no null check.
    if (!service) throw std::logic_error(std::string("this world has no ") + what);
    return *service;
}
}  // namespace

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }

World& Behaviour::world() const { return owner_->world(); }
Time& Behaviour::clock() const { return world().time(); }
Random& Behaviour::random() const { return world().random(); }
ComponentLog Behaviour::log() const { return {world().log(), componentTypeName(*this)}; }
SceneManager& Behaviour::scenes() const { return required<SceneManager>(world(), "scene manager"); }
PrefStore& Behaviour::prefs() const { return required<PrefStore>(world(), "preference store"); }
InputSystem& Behaviour::input() const { return required<InputSystem>(world(), "input system"); }
Application& Behaviour::app() const { return required<Application>(world(), "application services"); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Behaviour::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the world hears only of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->world().enabledChanged(*this);
}

void Behaviour::invoke(std::string_view operation, float seconds) {
    owner_->world().scheduler().schedule(*this, std::string(operation), seconds);
}

RoutineId Behaviour::startRoutine(Routine routine) {
    // A destroyed component, or one on an inactive object, gets id 0 and its routine never reaches
    // the scheduler. The component's own enabled flag plays no part.
    if (destroyed() || !owner_->activeInHierarchy()) return 0;
    return owner_->world().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { owner_->world().scheduler().stop(id); }

void Behaviour::stopAllRoutines() { owner_->world().scheduler().stopAllOf(*this); }

// Being noexcept, it swallows whatever goes wrong while reporting, as an escaping exception would
// end the program.
void reportFailedCallback(const Behaviour& component, const char* callback, const char* what) noexcept {
    try {
        // Once per type and callback: a failing update would otherwise fill the log every frame.
        World& world = component.gameObject().world();
        const std::string where = componentTypeName(component) + "." + callback;
        if (!world.firstReportOf(where)) return;
        world.log().error("CORE: {} of '{}' failed: {}", where, component.gameObject().path(), what);
    } catch (...) {
    }
}

}  // namespace gs
