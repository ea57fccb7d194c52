/*
 * Scrolls textures by shifting the UV rectangles of a list of layer images. The two components
 * differ in what their update passes to Parallaxing: one a constant direction, the other the
 * distance its target has moved since the last scroll. Both run checkLayers at start, and an empty
 * list clears _isInitialize, which turns later Parallaxing calls into no-ops.
 */
#include "flow/parallax/ui_parallax.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/component_table.h"
#include "platform/ui/rect_transform.h"

GS_COMPONENT(ConstantParallax);
GS_COMPONENT(FollowParallax);

namespace {

constexpr float kStill = 1e-10f;  // squared distance below which a target has not moved

// A scrolled coordinate wraps back to 0 once past a whole texture either way.
float wrapped(float v) { return v > 1.0f || v < -1.0f ? 0.0f : v; }

glm::vec3 positionOf(const gs::GameObject& target) {
    if (const gs::RectTransform* rect = target.getComponent<gs::RectTransform>()) return glm::vec3(rect->pivotPosition(), 0.0f);
    return target.transform().position();
}

}  // namespace

void UIParallax::Parallaxing(glm::vec3 direction) {
    if (!_isInitialize) return;
    if (ParallaxLayers.empty()) {
        log().error("UIParallax! Parallax layers are not found");
        return;
    }
    for (size_t i = 0; i < ParallaxLayers.size(); ++i) {
        const ParallaxElement& layer = ParallaxLayers[i];
        // With TotalIntensity 50 and Direction2D.x 1 the direction is 0.5; at Intensity 2 and a
        // frame of 0.02 s that shifts x by 0.02.
        const glm::vec2 offset = glm::vec2(direction) * clock().deltaTime * layer.Intensity;
        gs::RawImage* image = layer.Image.get();
        // Only the layer without an image is skipped; the others still scroll.
        if (!image) {
            log().error("ParallaxElement with id : " + std::to_string(i) + " error! Not found Image!");
            continue;
        }
        const glm::vec4 uv = image->uvRect;
        image->uvRect = {wrapped(uv.x + offset.x), wrapped(uv.y + offset.y), uv.z, uv.w};
    }
}

void UIParallax::checkLayers() {
    if (!ParallaxLayers.empty()) return;
    log().warning(
        " The problem of UI Parallax initialization. Parallax layers are not found. Please make sure component UIParallax is "
        "configured correctly.");
    _isInitialize = false;
}

void ConstantParallax::update() {
    Parallaxing({Direction2D.x * TotalIntensity / 100.0f, Direction2D.y * TotalIntensity / 100.0f, 0.0f});
}

void FollowParallax::start() {
    if (!Target)
        log().warning(
            "Warning. Parallax will be static. Target object not found. Please make sure component UIParallax is configured "
            "correctly.");
    checkLayers();
}

void FollowParallax::update() {
    const gs::GameObject* target = Target.get();
    if (!target) return;
    const glm::vec3 now = positionOf(*target);
    const glm::vec3 moved = now - _targetOldPosition;
    // The old position is kept here, so slow drift adds up over frames until it passes a distance
    // of 0.00001 and is then scrolled in one go.
    if (glm::dot(moved, moved) < kStill) return;
    Parallaxing(moved);
    _targetOldPosition = now;
}
