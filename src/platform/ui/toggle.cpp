/*
 * Keeps the graphic's active state in step with isOn, at the start and after each real change.
 */
#include "platform/ui/toggle.h"

#include "platform/core/log.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(Toggle);

void Toggle::start() { showGraphic(); }

void Toggle::showGraphic() {
    if (GameObject* g = graphic.get()) g->setActive(isOn);
}

void Toggle::setIsOn(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    showGraphic();
    if (!notify) return;
    runActions(log(), onValueChanged, Json(isOn));
    // The loop runs over a copy, so a listener may call addListener without invalidating the
    // iteration.
    const std::vector<std::function<void(bool)>> listeners = listeners_;
    for (const auto& listener : listeners) listener(isOn);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable && isActiveAndEnabled()) flip();
}

}  // namespace gs
