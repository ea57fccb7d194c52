#pragma once
#include <glm/glm.hpp>

#include "platform/core/game_object.h"

namespace gs {

// The scene's UI event settings. The UI system reads them when it routes the
// pointers (ui_pointer_router.h); a scene without one still gets UI events,
// with the default threshold.
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;  // screen pixels a pointer moves before a drag begins

    // The world's most recently enabled event system that is still enabled.
    static EventSystem* current(const World& world);

    void onEnable() override;
    void onDisable() override;

    template <class T> static void describe(T& t) {
        t.field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    }
};

// The drag threshold in effect in the world: its current event system's, else 10.
int dragThreshold(const World& world);

}  // namespace gs
