/*
 * Draws a label as one cached picture: the string is rendered at its size in screen pixels, then
 * scaled back to canvas units, aligned inside the rectangle and tinted. Drawing stops early when
 * the text, alpha, font size, font or picture leaves nothing to show.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/data/assets.h"
#include "platform/data/component_table.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_cache.h"
#include "platform/ui/ui_quad.h"

namespace gs {

GS_COMPONENT(Text);

void Text::drawUi(Painter& painter, const RectTransform& rect) {
    const glm::vec4 c = drawColor();
    if (text.empty() || c.a <= 0.0f || fontSize <= 0) return;
    const Canvas* canvas = rect.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const Font face0 = font ? font : Font::defaultFont(assetsOf(world()));
    FontAsset* face = face0.asset();
    if (!face) return;
    const glm::vec4 area = rect.rect();
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    // Sizes are whole pixels and at least 1, since a wrap width of 0 would turn wrapping off. At
    // scale 1.5, fontSize 32 becomes 48.
    const TextCache::Key key{face, std::max(1, static_cast<int>(std::lround(fontSize * scale))), bold,
                             std::max(1, static_cast<int>(std::lround(area.z * scale))), column, text};
    const Sprite rendered = textCacheOf(world()).get(*face, key);
    if (!rendered) return;
    // The rendered pixels back in canvas units, placed by the alignment.
    const float w = rendered.width() / scale, h = rendered.height() / scale;
    const float x = area.x + (area.z - w) * 0.5f * static_cast<float>(column);
    // y points up, so the upper row gets all the spare height: an area 100 high with text 40 high
    // gives offsets 60, 30 and 0.
    const float y = area.y + (area.w - h) * (1.0f - 0.5f * static_cast<float>(row));
    drawCanvasRect(painter, rect.canvasMatrix(), rendered, wholeSprite(rendered), {x, y, w, h}, c);
}

}  // namespace gs
