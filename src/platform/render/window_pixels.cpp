/*
 * Records the drawable size and pixel ratio in the shared Screen, then scales mouse events from
 * window points to pixels by that recorded size, so a new size must be applied before the events
 * that follow it are converted.
 */
#include "platform/render/window_pixels.h"

#include <algorithm>

#include "platform/core/screen.h"

namespace gs {

void applyDrawableSize(Screen& screen, int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
    // An empty size leaves the previous one standing.
    if (drawableWidth <= 0 || drawableHeight <= 0) return;
    screen.width = drawableWidth;
    screen.height = drawableHeight;
    screen.pixelRatio = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    (void)windowHeight;
}

void pointerToPixels(SDL_Event& event, const Screen& screen, int windowWidth, int windowHeight) {
    const float sx = static_cast<float>(screen.width) / static_cast<float>(std::max(1, windowWidth));
    const float sy = static_cast<float>(screen.height) / static_cast<float>(std::max(1, windowHeight));
    // The cast drops the fraction: at a scale of 1.5, 101 becomes 151.
    auto scale = [](Sint32& v, float s) { v = static_cast<Sint32>(static_cast<float>(v) * s); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            scale(event.motion.x, sx);
            scale(event.motion.y, sy);
            scale(event.motion.xrel, sx);
            scale(event.motion.yrel, sy);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            scale(event.button.x, sx);
            scale(event.button.y, sy);
            break;
        // Other events, wheel and touch included, pass through unchanged.
        default:
            break;
    }
}

}  // namespace gs
