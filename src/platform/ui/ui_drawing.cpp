/*
 * Walks the canvases from bottom to top and paints their graphics in order. A masked graphic gets
 * the painter's clip just for its own call; the clip is lifted right after, so that it cannot cut
 * the next item.
 */
#include "platform/ui/ui_drawing.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_raycast.h"

namespace gs {

void drawCanvases(Painter& painter, const World& world) {
    for (const Canvas* canvas : canvasesInDrawOrder(world)) {
        for (const UiDrawItem& item : graphicsInDrawOrder(*canvas)) {
            const RectTransform* r = item.graphic->rectTransform();
            if (!r) continue;
            if (item.clipped()) {
                if (item.clip.z <= 0.0f || item.clip.w <= 0.0f) continue;
                // The origin rounds down and the size rounds up to whole pixels: x 10.5 and width
                // 20.25 become 10 and 21.
                const SDL_Rect clip{static_cast<int>(std::floor(item.clip.x)), static_cast<int>(std::floor(item.clip.y)),
                                    static_cast<int>(std::ceil(item.clip.z)), static_cast<int>(std::ceil(item.clip.w))};
                painter.setClip(clip);
            }
            item.graphic->drawUi(painter, *r);
            if (item.clipped()) painter.setClip(std::nullopt);
        }
    }
}

}  // namespace gs
