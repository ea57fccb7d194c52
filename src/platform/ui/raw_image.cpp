/*
 * Draws a texture through a UV rectangle by splitting it at whole texture units. Each cell becomes
 * one quad with its own source pixels and its matching share of the area, so repetition needs no
 * wrapping from the painter.
 */
#include "platform/ui/raw_image.h"

#include <algorithm>
#include <cmath>

#include "platform/data/component_table.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_quad.h"

namespace gs {

GS_COMPONENT(RawImage);

namespace {
// Limits the quads of one image; a UV rectangle that spans more cells on an axis draws nothing.
constexpr int kMostTilesPerAxis = 64;
}

void RawImage::drawUi(Painter& painter, const RectTransform& rect) {
    const glm::vec4 c = drawColor();
    const glm::vec4 area = rect.rect();
    const glm::mat3 m = rect.canvasMatrix();
    if (c.a <= 0.0f) return;
    if (!texture) {
        drawCanvasRect(painter, m, texture, {}, area, c);
        return;
    }
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const float u0 = uvRect.x, v0 = uvRect.y, vh = uvRect.w;
    // A 200x100 area with a square texture and a UV height of 1 gets a UV width of 2, so two
    // copies show side by side.
    const float uw = keepAspect && area.w > 0.0f ? vh * (area.z / area.w) / (tw / th) : uvRect.z;
    if (uw <= 0.0f || vh <= 0.0f) return;
    // A repeating texture: one quad per texture cell the UV rectangle touches.
    const int firstCol = static_cast<int>(std::floor(u0)), lastCol = static_cast<int>(std::ceil(u0 + uw)) - 1;
    // The ceiling less one leaves out a cell that is merely touched: 0 to 1 gives row 0 alone, 0.5
    // to 1.5 gives rows 0 and 1.
    const int firstRow = static_cast<int>(std::floor(v0)), lastRow = static_cast<int>(std::ceil(v0 + vh)) - 1;
    if (lastCol - firstCol >= kMostTilesPerAxis || lastRow - firstRow >= kMostTilesPerAxis) return;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col) {
            const float ua = std::max(u0, static_cast<float>(col)), ub = std::min(u0 + uw, static_cast<float>(col + 1));
            const float va = std::max(v0, static_cast<float>(row)), vb = std::min(v0 + vh, static_cast<float>(row + 1));
            if (ub <= ua || vb <= va) continue;
            // Texture v runs up from the bottom row of the picture.
            const PixelRect source{(ua - col) * tw, (1.0f - (vb - row)) * th, (ub - ua) * tw, (vb - va) * th};
            // The cell's share of the UV rectangle is its share of the area.
            const glm::vec4 part{area.x + (ua - u0) / uw * area.z, area.y + (va - v0) / vh * area.w, (ub - ua) / uw * area.z,
                                 (vb - va) / vh * area.w};
            drawCanvasRect(painter, m, texture, source, part, c);
        }
}

}  // namespace gs
