/*
 * Finds the object that should receive a pointer event and delivers the event to its components. A
 * component's uiCallbacks() is a bit mask, which is compared with the bits that callbacksFor gives
 * for an event. Finding and sending are separate steps, so a caller can keep the object it found
 * and send to it later.
 */
#include "platform/ui/ui_handlers.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/guard.h"
#include "platform/core/ref.h"

namespace gs {

namespace {
using Callback = void (Behaviour::*)(const PointerEvent&);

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

// The three drag events share one mask, so a component that overrides only onDrag is also found
// for beginDrag and endDrag.
std::uint8_t callbacksFor(UiEvent event) {
    switch (event) {
        case UiEvent::pointerDown: return kPointerDownCallback;
        case UiEvent::pointerUp: return kPointerUpCallback;
        case UiEvent::pointerClick: return kPointerClickCallback;
        case UiEvent::beginDrag:
        case UiEvent::drag:
        case UiEvent::endDrag: return kBeginDragCallback | kDragCallback | kEndDragCallback;
    }
    return 0;
}
}  // namespace

bool handlesUiEvent(const Behaviour& c, UiEvent event) { return (c.uiCallbacks() & callbacksFor(event)) != 0; }

GameObject* uiEventHandler(GameObject* object, UiEvent event) { return uiEventHandler(object, {event}); }

GameObject* uiEventHandler(GameObject* object, std::initializer_list<UiEvent> events) {
    // The bits of all the events are joined first, so the nearest object that handles any one of
    // them wins. Disabled components are passed over, which lets a parent take the event instead.
    std::uint8_t callbacks = 0;
    for (UiEvent event : events) callbacks |= callbacksFor(event);
    for (; object; object = object->parent())
        for (const auto& c : object->components())
            if (!c->destroyed() && c->isActiveAndEnabled() && (c->uiCallbacks() & callbacks) != 0) return object;
    return nullptr;
}

void sendUiEvent(GameObject& object, UiEvent event, const PointerEvent& data) {
    // Callbacks may add or destroy components: take safe references first.
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& c : object.components())
        if (handlesUiEvent(*c, event)) receivers.emplace_back(c.get());
    const Callback callback = callbackOf(event);
    // Checked again before each call, because an earlier receiver may have destroyed or disabled
    // this one.
    for (const Ref<Behaviour>& r : receivers)
        if (Behaviour* c = r.get(); c && c->isActiveAndEnabled()) guarded(*c, "UI event", [&] { (c->*callback)(data); });
}

}  // namespace gs
