/*
 * Moves a content rectangle inside a view, by dragging and afterwards by its own speed. Both ask
 * boundsOffset how far a position lies past the edges and then write it through moveContent, which
 * also refreshes normalizedPosition. While a drag lasts, lateUpdate measures the content's
 * velocity; once it ends, the same method uses that velocity to coast, spring back or stop at an
 * edge.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(ScrollRect);

namespace {
constexpr float kRestSpeed = 1.0f;  // canvas units per second below which the content stops

struct Bounds {
    glm::vec2 min, max;
    glm::vec2 size() const { return max - min; }
};

Bounds boundsOf(glm::vec4 r) { return {{r.x, r.y}, {r.x + r.z, r.y + r.w}}; }

// How far content pulled past the edge moves: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // The result stays below the view size: a pull of 100 in a view of 200 moves the content about
    // 43.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring toward `target` over about `smoothTime` seconds.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), which keeps the spring stable for long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    // The speed is read and written back, so the caller has to carry it from frame to frame. From
    // 0 to 10 at rest, with smoothTime 0.1 and dt 0.05, the step reaches about 2.6 with speed 74.
    speed = (speed - omega * temp) * decay;
    return target + (change + temp) * decay;
}
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return getComponent<RectTransform>();
}

glm::vec2 ScrollRect::canvasPoint(const PointerEvent& event) const {
    // Measuring in the view's canvas frame makes the content follow the pointer whatever the
    // canvas scale or rotation.
    RectTransform* v = view();
    return v ? v->screenToCanvas(event.position) : event.position;
}

// Returns the move that would bring the content back to the view's edge if it stood at
// contentPosition, or zero where it already covers the view.
glm::vec2 ScrollRect::boundsOffset(glm::vec2 contentPosition) const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v || movementType == MovementType::unrestricted) return glm::vec2(0.0f);
    const Bounds viewBounds = boundsOf(v->rect());
    Bounds contentBounds = boundsOf(c->rect());
    // The rectangle moves one to one with anchoredPosition, so a position can be tried without
    // writing it.
    const glm::vec2 shift = contentPosition - c->anchoredPosition;
    contentBounds.min += shift;
    contentBounds.max += shift;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds.size()[axis] - contentBounds.size()[axis];
        if (excess > 0.0f) {
            // With a view 300 high, content 100 high and pivot 1, all 200 extra units go below, so
            // the content rests at the top.
            contentBounds.min[axis] -= excess * c->pivot[axis];
            contentBounds.max[axis] += excess * (1.0f - c->pivot[axis]);
        }
    }
    glm::vec2 offset(0.0f);
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // For a view from 0 to 100, content from 20 to 220 gives -20, and content from -130 to 70
        // gives 30 on the other side. Content is at least view-sized by now, so only one side can
        // show a gap.
        const float minOffset = viewBounds.min[axis] - contentBounds.min[axis];
        const float maxOffset = viewBounds.max[axis] - contentBounds.max[axis];
        // The small tolerance keeps rounding errors from counting as a gap.
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::moveContent(glm::vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // A switched-off axis keeps its place, whatever the caller asks for.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
    updateNormalizedPosition();
}

void ScrollRect::onBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    // onDrag works from these two start values instead of adding up steps, so content pulled past
    // an edge comes back under the pointer.
    pointerStart_ = canvasPoint(event);
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::onDrag(const PointerEvent& event) {
    RectTransform* v = view();
    if (!dragging || !content || !v) return;
    glm::vec2 position = contentStart_ + (canvasPoint(event) - pointerStart_);
    const glm::vec2 offset = boundsOffset(position);
    // Puts the content at the edge. Clamped movement stays there, while elastic movement goes out
    // again by the softened distance.
    position += offset;
    if (movementType == MovementType::elastic) {
        const glm::vec2 viewSize = v->size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= rubberDelta(offset[axis], viewSize[axis]);
    }
    moveContent(position);
}

void ScrollRect::onEndDrag(const PointerEvent&) { dragging = false; }

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = clock().unscaledDeltaTime;
    // The velocity below is divided by dt.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = boundsOffset(c->anchoredPosition);
    // The offset counts as well as the velocity, so content at rest outside the view is still
    // brought back.
    if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, so the slowdown
                // does not depend on the frame rate: 0.25 over half a second leaves half.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::clamped) {
            // Content that runs into an edge stops there.
            const glm::vec2 back = boundsOffset(position);
            position += back;
            for (int axis = 0; axis < 2; ++axis)
                if (back[axis] != 0.0f) velocity[axis] = 0.0f;
        }
        moveContent(position);
    }
    // Moves the velocity part of the way to the measured one, which evens out jerky pointer input.
    // At dt 0.02 the share is 0.2, so a step of 4 units (200 per second) takes a velocity of 0 to
    // 40.
    if (dragging && inertia) velocity += ((c->anchoredPosition - previousPosition_) / dt - velocity) * std::min(1.0f, dt * 10.0f);
    // Stored on frames without a drag too, so the first frame of the next one measures from the
    // right place.
    previousPosition_ = c->anchoredPosition;
    // Repeated here because the view or content may have changed size without a move.
    updateNormalizedPosition();
}

void ScrollRect::updateNormalizedPosition() {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    const Bounds viewBounds = boundsOf(v->rect()), contentBounds = boundsOf(c->rect());
    for (int axis = 0; axis < 2; ++axis) {
        const float room = contentBounds.size()[axis] - viewBounds.size()[axis];
        // 0 means the left or bottom edges meet, 1 the right or top ones. A view from 0 to 100
        // over content from -50 to 150 gives 0.5. Content that fits the view reports 0.
        normalizedPosition[axis] = room > 0.0f ? (viewBounds.min[axis] - contentBounds.min[axis]) / room : 0.0f;
    }
}

void ScrollRect::setNormalizedPosition(glm::vec2 wanted) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    const Bounds viewBounds = boundsOf(v->rect()), contentBounds = boundsOf(c->rect());
    glm::vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = contentBounds.size()[axis] - viewBounds.size()[axis];
        if (room <= 0.0f) continue;
        // The reverse of updateNormalizedPosition: in that example 0.25 wants the content's edge
        // at -25, so the position grows by 25.
        const float wantedMin = viewBounds.min[axis] - wanted[axis] * room;
        position[axis] += wantedMin - contentBounds.min[axis];
    }
    moveContent(position);
    // Leftover speed would carry the content away from the place just set.
    velocity = glm::vec2(0.0f);
}

}  // namespace gs
