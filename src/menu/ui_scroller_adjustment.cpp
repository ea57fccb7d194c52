/*
 * Sets the event system's drag threshold from the screen density, at awake if asked or later
 * through UpdatePixelDrag.
 */
#include "menu/ui_scroller_adjustment.h"

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/component_table.h"

GS_COMPONENT(uiSCrollerAdjustment);

void uiSCrollerAdjustment::awake() {
    // An event system assigned beforehand takes precedence.
    if (!eventSystem) eventSystem = getComponent<gs::EventSystem>();
    if (runOnAwake) UpdatePixelDrag(app().screenDensity());
}

void uiSCrollerAdjustment::UpdatePixelDrag(float screenDpi) {
    gs::EventSystem* events = eventSystem.get();
    if (!events) {
        log().warning("Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    // With the defaults, 320 dpi gives 8 * 3.2 = 25.6, rounded to 26 pixels.
    events->pixelDragThreshold = gs::roundToInt(referencePixelDrag * (screenDpi / static_cast<float>(referenceDPI)));
}
