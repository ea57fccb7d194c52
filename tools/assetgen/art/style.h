#pragma once
// The finishing touches every sprite shares: soft shadows, glows, outlines and glossy highlights.
#include "core/canvas.h"

namespace assetgen {

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// The pixel box a shape covers on the canvas.
Box boundsOf(const Canvas& canvas, const Shape& shape);

void softShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, float opacity = 0.35f);
// A halo of `color` spreading `radius` pixels around the shape, fading outwards.
void glow(Canvas& canvas, const Shape& shape, Color color, float radius, float strength = 1);
// White highlight over the upper part of a shape, as light falling from above.
void gloss(Canvas& canvas, const Shape& shape, float opacity = 0.5f, float inset = 3);
Paint vertical(float top, float bottom, Color upper, Color lower);
// A cartoon part: a dark outline, then the shape shaded from a lighter top to a darker bottom.
void shadedPart(Canvas& canvas, const Shape& shape, Color color, float outline = 2.5f);

struct Sticker {
    Color upper;                     // fill at the top
    Color lower;                     // fill at the bottom
    Color outline{0.12f, 0.1f, 0.2f, 1};
    float outlineWidth = 4;
    float shadowOpacity = 0.3f;
    float glossOpacity = 0.45f;
};

// An outlined, gradient-filled, glossy shape with a drop shadow: the look of icons and badges.
void sticker(Canvas& canvas, const Shape& shape, const Sticker& look);

}  // namespace assetgen
