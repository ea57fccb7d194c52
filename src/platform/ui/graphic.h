#pragma once
#include <glm/glm.hpp>

#include "platform/core/game_object.h"

namespace gs {

class Painter;
class RectTransform;

// Base of UI components that draw in their layout rectangle. Graphics with
// raycastTarget catch the pointer; later siblings draw and hit on top.
class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    glm::vec4 tint{1.0f};  // set by buttons and toggles for their pressed or disabled look (run-time)

    RectTransform* rectTransform() const;
    glm::vec4 drawColor() const { return color * tint; }
    virtual void drawUi(Painter& painter, const RectTransform& rect) = 0;

    template <class T> static void describe(T& t) {
        t.field("color", &Graphic::color);
        t.field("raycastTarget", &Graphic::raycastTarget);
    }
};

}  // namespace gs
