/*
 * Turns pointer events into a pressed state, a tint and a click. The handlers change the state and
 * then call refreshLook, which works the tint out afresh from interactable and pressed, so code
 * that writes those fields directly leaves the old tint showing.
 */
#include "platform/ui/button.h"

#include "platform/core/log.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(Button);

Graphic* Button::graphic() const {
    if (Image* target = targetGraphic.get()) return target;
    return getComponent<Image>();
}

void Button::refreshLook() {
    // Disabled wins over pressed.
    if (Graphic* g = graphic()) g->tint = !interactable ? disabledColor : pressed ? pressedColor : normalColor;
}

void Button::start() { refreshLook(); }

void Button::onDisable() {
    // Drops a press still held, so the button does not look pressed when it is enabled again.
    pressed = false;
    refreshLook();
}

void Button::setInteractable(bool value) {
    interactable = value;
    if (!interactable) pressed = false;
    refreshLook();
}

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable) return;
    pressed = true;
    refreshLook();
}

void Button::onPointerUp(const PointerEvent&) {
    pressed = false;
    refreshLook();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    runActions(log(), onClick);
    // A listener may destroy this button's object; walk a copy.
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

}  // namespace gs
