#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/event_system.h"

// Scales the UI's drag threshold with the screen's pixel density, so that a
// drag starts after the same physical distance on every screen.
class uiSCrollerAdjustment : public gs::Behaviour {
public:
    gs::Ref<gs::EventSystem> eventSystem;  // default: the one on this object
    int referenceDPI = 100;
    float referencePixelDrag = 8.0f;
    bool runOnAwake = true;

    void awake() override;
    void UpdatePixelDrag(float screenDpi);

    template <class T> static void describe(T& t) {
        t.field("eventSystem", &uiSCrollerAdjustment::eventSystem);
        t.field("referenceDPI", &uiSCrollerAdjustment::referenceDPI);
        t.field("referencePixelDrag", &uiSCrollerAdjustment::referencePixelDrag);
        t.field("runOnAwake", &uiSCrollerAdjustment::runOnAwake);
        t.operation("UpdatePixelDrag", &uiSCrollerAdjustment::UpdatePixelDrag);
    }
};
