#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace gs {

// The scene's UI event settings and the selected (focused) object. The UI
// system reads them when it routes the pointers (ui_pointer_router.h); a scene
// without one still gets UI events, with the default threshold.
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;  // screen pixels a pointer moves before a drag begins
    Ref<GameObject> selected;     // run-time: the focused input field

    static EventSystem* current();
    void setSelectedGameObject(GameObject* object);

    void onEnable() override;
    void onDisable() override;

    template <class T> static void describe(T& t) {
        t.field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
        t.field("selected", &EventSystem::selected);
    }
};

// The drag threshold in effect: the current event system's, else 10.
int dragThreshold();

}  // namespace gs
