#pragma once
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

namespace gs {

enum class MovementType { elastic, clamped, unrestricted };
inline std::vector<std::pair<MovementType, const char*>> enumNames(MovementType) {
    return {{MovementType::elastic, "elastic"}, {MovementType::clamped, "clamped"}, {MovementType::unrestricted, "unrestricted"}};
}

// A scroll view: dragging moves `content` (its anchoredPosition) inside
// `viewport` (default: this object's rectangle) along the enabled axes.
// Released, it keeps moving with its velocity (canvas units per second,
// multiplied by decelerationRate every second) when inertia is on. Clamped
// content never leaves the viewport's bounds; elastic content may be pulled
// past them and springs back; unrestricted content goes anywhere. Drag events
// also reach the other components of this object (a paged scroller snaps on them).
class ScrollRect : public Behaviour {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;
    glm::vec2 velocity{0.0f};            // run-time
    glm::vec2 normalizedPosition{0.0f};  // run-time: 0 left / bottom, 1 right / top
    bool dragging = false;               // run-time

    void setNormalizedPosition(glm::vec2 position);
    // How far the content lies outside the allowed range, in canvas units (0 when inside).
    glm::vec2 boundsOffset(glm::vec2 contentPosition) const;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void lateUpdate() override;

    template <class T> static void describe(T& t) {
        t.field("content", &ScrollRect::content);
        t.field("viewport", &ScrollRect::viewport);
        t.field("horizontal", &ScrollRect::horizontal);
        t.field("vertical", &ScrollRect::vertical);
        t.field("movementType", &ScrollRect::movementType);
        t.field("elasticity", &ScrollRect::elasticity);
        t.field("inertia", &ScrollRect::inertia);
        t.field("decelerationRate", &ScrollRect::decelerationRate);
        t.state("velocity", &ScrollRect::velocity);
        t.state("normalizedPosition", &ScrollRect::normalizedPosition);
        t.state("dragging", &ScrollRect::dragging);
    }

private:
    RectTransform* view() const;
    glm::vec2 canvasPoint(const PointerEvent& event) const;
    void moveContent(glm::vec2 position);
    void updateNormalizedPosition();

    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
};

}  // namespace gs
