/*
 * Finds out which components react to a UI event and calls them. uiEventHandler climbs from an
 * object to the nearest one with an active handler, and sendUiEvent then delivers to that single
 * object without climbing further. Both rely on handlesUiEvent, which compares function addresses.
 */
#include "platform/ui/ui_handlers.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/ref.h"

// A component handles an event when its type overrides the callback. g++ can
// take the address a virtual call would reach (-Wno-pmf-conversions), which
// compared with the base's empty callback answers that without any registration.
#pragma GCC diagnostic ignored "-Wpmf-conversions"

namespace gs {

namespace {
using Callback = void (Behaviour::*)(const PointerEvent&);
using Address = void (*)(Behaviour*, const PointerEvent&);

// Binding the callback to the object yields the function its virtual table selects; an address
// equal to the base's means no override. The const_cast is needed because the callbacks are not
// const, but nothing is called here.
bool overrides(const Behaviour& c, Callback callback, Address base) {
    return reinterpret_cast<Address>(const_cast<Behaviour&>(c).*callback) != base;
}

// Delivery uses the exact event, whereas handlesUiEvent treats the three drag events as one group.
Callback callbackOf(UiEvent event) {
    switch (event) {
        case UiEvent::pointerDown: return &Behaviour::onPointerDown;
        case UiEvent::pointerUp: return &Behaviour::onPointerUp;
        case UiEvent::pointerClick: return &Behaviour::onPointerClick;
        case UiEvent::beginDrag: return &Behaviour::onBeginDrag;
        case UiEvent::drag: return &Behaviour::onDrag;
        case UiEvent::endDrag: return &Behaviour::onEndDrag;
    }
    return nullptr;
}
}  // namespace

bool handlesUiEvent(const Behaviour& c, UiEvent event) {
    switch (event) {
        // The base address is cast from the member constant itself, which names Behaviour's own
        // function; bound to an object it would give the override instead.
        case UiEvent::pointerDown: return overrides(c, &Behaviour::onPointerDown, reinterpret_cast<Address>(&Behaviour::onPointerDown));
        case UiEvent::pointerUp: return overrides(c, &Behaviour::onPointerUp, reinterpret_cast<Address>(&Behaviour::onPointerUp));
        case UiEvent::pointerClick: return overrides(c, &Behaviour::onPointerClick, reinterpret_cast<Address>(&Behaviour::onPointerClick));
        // A drag target is looked up once, by beginDrag, so a component that overrides only onDrag
        // must be found by that event as well.
        case UiEvent::beginDrag:
        case UiEvent::drag:
        case UiEvent::endDrag:
            return overrides(c, &Behaviour::onBeginDrag, reinterpret_cast<Address>(&Behaviour::onBeginDrag)) ||
                   overrides(c, &Behaviour::onDrag, reinterpret_cast<Address>(&Behaviour::onDrag)) ||
                   overrides(c, &Behaviour::onEndDrag, reinterpret_cast<Address>(&Behaviour::onEndDrag));
    }
    return false;
}

// Disabled components are passed over and the search goes on upwards. A component that handles the
// event but ignores it, such as a Toggle with interactable off, still ends the search. A null
// object gives null.
GameObject* uiEventHandler(GameObject* object, UiEvent event) {
    for (; object; object = object->parent())
        for (const auto& c : object->components())
            if (!c->destroyed() && c->isActiveAndEnabled() && handlesUiEvent(*c, event)) return object;
    return nullptr;
}

void sendUiEvent(GameObject& object, UiEvent event, const PointerEvent& data) {
    // Callbacks may add or destroy components: take safe references first.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : object.components())
        if (handlesUiEvent(*c, event)) receivers.emplace_back(c.get());
    const Callback callback = callbackOf(event);
    // Checked again just before each call, because an earlier receiver may have destroyed or
    // disabled this one.
    for (const Ref<Behaviour>& r : receivers)
        if (Behaviour* c = r.get(); c && c->isActiveAndEnabled()) guarded(*c, "UI event", [&] { (c->*callback)(data); });
}

}  // namespace gs
