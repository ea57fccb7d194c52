#include "platform/ui/safe_area.h"

#include <glm/glm.hpp>

#include "platform/core/screen.h"
#include "platform/data/component_table.h"
#include "platform/ui/rect_transform.h"

namespace gs {

GS_COMPONENT(SafeArea);

void SafeArea::fit() {
    RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return;
    const Screen& screen = screenOf(world());
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Anchors run from the bottom left (y up); the insets are in pixels.
    rect->anchorMin = glm::vec2(screen.safeLeft, screen.safeBottom) / size;
    rect->anchorMax = glm::vec2(1.0f) - glm::vec2(screen.safeRight, screen.safeTop) / size;
    rect->anchoredPosition = glm::vec2(0.0f);
    rect->sizeDelta = glm::vec2(0.0f);
}

}  // namespace gs
