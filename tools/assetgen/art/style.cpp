/*
 * Paints shadows, halos, highlights and shaded bodies from signed distance shapes, where a
 * negative value means inside. The composite looks stack flat fills from back to front and measure
 * the shape on the canvas first, so gradients and gloss follow its size.
 */
#include "art/style.h"

namespace assetgen {

Box boundsOf(const Canvas& canvas, const Shape& shape) {
    // Starts inverted, so the first covered pixel sets all four sides. Pixels are tested at their
    // centres: centres inside from x 10 to 19 give left 10 and right 20. If none is inside, right
    // stays below left and the result is a zero box.
    Box box{static_cast<float>(canvas.width()), static_cast<float>(canvas.height()), 0, 0};
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (shape({x + 0.5f, y + 0.5f}) < 0) {
                box.left = std::min(box.left, static_cast<float>(x));
                box.top = std::min(box.top, static_cast<float>(y));
                box.right = std::max(box.right, x + 1.0f);
                box.bottom = std::max(box.bottom, y + 1.0f);
            }
    if (box.right < box.left) return {};
    return box;
}

void softShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, float opacity) {
    canvas.fill(moved(shape, offset), withAlpha(kBlack, opacity), {.softness = blur});
}

void glow(Canvas& canvas, const Shape& shape, Color color, float radius, float strength) {
    canvas.fill(grow(shape, radius), [&shape, color, radius, strength](Vec2 p) {
        // Full strength inside and at the edge, then a squared fade: halfway out the alpha is a
        // quarter. The radius is a divisor, so it must not be zero.
        const float falloff = 1 - std::max(shape(p), 0.0f) / radius;
        return withAlpha(color, color.a * strength * falloff * falloff);
    });
}

void gloss(Canvas& canvas, const Shape& shape, float opacity, float inset) {
    const Box box = boundsOf(canvas, shape);
    if (box.width() <= 0) return;
    const Vec2 c = box.centre();
    // The ellipse ends at 58% of the shape's height, and the negative growth keeps a rim free of
    // shine.
    const Shape cap = intersect(grow(shape, -inset),
                                ellipse({c.x, box.top + box.height() * 0.1f}, {box.width() * 0.7f, box.height() * 0.48f}));
    canvas.fill(cap, vertical(box.top, box.top + box.height() * 0.55f, withAlpha(kWhite, opacity), withAlpha(kWhite, 0.04f)));
}

Paint vertical(float top, float bottom, Color upper, Color lower) {
    return linear({0, top}, {0, bottom}, upper, lower);
}

void shadedPart(Canvas& canvas, const Shape& shape, Color color, float outline) {
    const Box box = boundsOf(canvas, shape);
    if (outline > 0) canvas.fill(grow(shape, outline), darker(color, 0.6f));
    canvas.fill(shape, vertical(box.top, box.bottom, lighter(color, 0.18f), darker(color, 0.12f)));
}

void sticker(Canvas& canvas, const Shape& shape, const Sticker& look) {
    const Shape outer = grow(shape, look.outlineWidth);
    softShadow(canvas, outer, {0, 3}, 6, look.shadowOpacity);
    canvas.fill(outer, look.outline);
    const Box box = boundsOf(canvas, shape);
    canvas.fill(shape, vertical(box.top, box.bottom, look.upper, look.lower));
    if (look.glossOpacity > 0) gloss(canvas, shape, look.glossOpacity);
}

}  // namespace assetgen
