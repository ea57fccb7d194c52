#include "platform/ui/safe_area.h"

#include <utility>

#include <glm/glm.hpp>

#include "platform/core/screen.h"
#include "platform/data/component_table.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace gs {

GS_COMPONENT(SafeArea);

namespace {
// The insets in pixels, y up: the bottom left's, then the top right's.
std::pair<glm::vec2, glm::vec2> insetsOf(const Screen& screen) {
    return {{static_cast<float>(screen.safeLeft), static_cast<float>(screen.safeBottom)},
            {static_cast<float>(screen.safeRight), static_cast<float>(screen.safeTop)}};
}
}  // namespace

glm::vec4 SafeArea::within(glm::vec4 whole, float scale) const {
    const auto [lowInset, highInset] = insetsOf(screenOf(world()));
    return {glm::vec2(whole.x, whole.y) + lowInset / scale, glm::vec2(whole.z, whole.w) - (lowInset + highInset) / scale};
}

void SafeArea::fit() {
    RectTransform* rect = getComponent<RectTransform>();
    if (!rect) return;
    const Screen& screen = screenOf(world());
    const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Anchors run from the bottom left (y up); the insets are in pixels.
    const auto [lowInset, highInset] = insetsOf(screen);
    if (!getComponent<Canvas>()) {
        rect->anchorMin = lowInset / size;
        rect->anchorMax = glm::vec2(1.0f) - highInset / size;
        rect->anchoredPosition = glm::vec2(0.0f);
        rect->sizeDelta = glm::vec2(0.0f);
    }
    // A background grows past the safe rectangle by the insets, in canvas units.
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    for (const Ref<RectTransform>& ref : edgeToEdge) {
        RectTransform* background = ref.get();
        if (!background) continue;
        background->anchorMin = glm::vec2(0.0f);
        background->anchorMax = glm::vec2(1.0f);
        background->sizeDelta = (lowInset + highInset) / scale;
        background->anchoredPosition = background->sizeDelta * background->pivot - lowInset / scale;
    }
}

}  // namespace gs
