/*
 * Turns a string into one united shape by laying stroke-built letters side by side. For each
 * character word() asks letter() for a shape and the width of its centre lines, then moves the pen
 * on by that width plus one full stroke and the spacing. The letters are described by centre lines
 * only, so word() shrinks the box by half a stroke on each side and the inked result fills the
 * requested height.
 */
#include "art/letters.h"

namespace assetgen {

namespace {

// One letter whose strokes' centre lines fill the box from (x, top) to (x + width, bottom).
struct Letter {
    Shape shape;
    float width;
};

Letter letter(char c, float x, float top, float bottom, float s) {
    const float h = bottom - top;
    const float mid = top + h / 2;
    switch (c) {
        case 'A': {
            const float w = h * 0.78f, bar = top + h * 0.66f;
            // The leg at the bar's height lies this far in from the foot, so the bar ends on both
            // legs. With h = 100, w is 78, the bar is 34 above the bottom and the inset is 39 *
            // 0.34 = 13.26.
            const float inset = w / 2 * (bottom - bar) / h;
            return {unite(polyline({{x, bottom}, {x + w / 2, top}, {x + w, bottom}}, s),
                          capsule({x + inset, bar}, {x + w - inset, bar}, s * 0.85f)), w};
        }
        case 'C': case 'G': case 'O': {
            const float r = h / 2;
            const Vec2 centre{x + r, mid};
            if (c == 'O') return {outlineOf(circle(centre, r), s), 2 * r};
            if (c == 'C') return {arc(centre, r, s, kPi / 4, 7 * kPi / 4), 2 * r};
            return {unite({arc(centre, r, s, 0, 7 * kPi / 4 - 0.15f), capsule({x + r * 1.1f, mid}, {x + 2 * r, mid}, s * 0.85f)}), 2 * r};
        }
        case 'H': {
            const float w = h * 0.62f;
            return {unite({capsule({x, top}, {x, bottom}, s), capsule({x + w, top}, {x + w, bottom}, s),
                           capsule({x, mid}, {x + w, mid}, s * 0.85f)}), w};
        }
        case 'P': {
            const float r = h * 0.27f, w = h * 0.55f;
            const Shape bowl = unite({capsule({x, top}, {x + w - r, top}, s), arc({x + w - r, top + r}, r, s, -kPi / 2, kPi / 2),
                                      capsule({x + w - r, top + 2 * r}, {x, top + 2 * r}, s)});
            return {unite(capsule({x, top}, {x, bottom}, s), bowl), w};
        }
        case 'S': {
            // The two arcs meet at (x + r, mid): the upper starts at its lowest point and the
            // lower at its highest, which joins them into one stroke.
            const float r = h / 4;
            return {unite(arc({x + r, top + r}, r, s, kPi / 2, 7 * kPi / 4), arc({x + r, bottom - r}, r, s, -kPi / 2, 3 * kPi / 4)), 2 * r};
        }
        case 'T': {
            const float w = h * 0.66f;
            return {unite(capsule({x, top}, {x + w, top}, s), capsule({x + w / 2, top}, {x + w / 2, bottom}, s)), w};
        }
        case 'V': {
            const float w = h * 0.72f;
            return {polyline({{x, top}, {x + w / 2, bottom}, {x + w, top}}, s), w};
        }
        case '1': {
            const float w = h * 0.36f;
            return {unite(capsule({x + w, top}, {x + w, bottom}, s), capsule({x, top + h * 0.22f}, {x + w, top}, s)), w};
        }
        case '2': {
            // The polyline starts where the arc ends, at 45 degrees, with 0.7 standing in for cos
            // and sin of that angle.
            const float r = h * 0.28f, w = 2 * r;
            return {unite({arc({x + r, top + r}, r, s, -kPi * 0.95f, kPi * 0.25f), polyline({{x + r + r * 0.7f, top + r + r * 0.7f}, {x, bottom}, {x + w, bottom}}, s)}), w};
        }
        default:
            // A null shape still has a width, so word() skips the drawing but moves on.
            return {nullptr, h * 0.4f};
    }
}

}  // namespace

Lettering word(const std::string& text, Vec2 topLeft, float height, float halfStroke, float spacing) {
    std::vector<Shape> shapes;
    float x = topLeft.x + halfStroke;
    for (char c : text) {
        Letter l = letter(c, x, topLeft.y + halfStroke, topLeft.y + height - halfStroke, halfStroke);
        if (l.shape) shapes.push_back(std::move(l.shape));
        x += l.width + 2 * halfStroke + spacing;
    }
    // Takes back the spacing added after the last letter and the half stroke that x starts with,
    // leaving the inked width.
    return {unite(std::move(shapes)), x - spacing - halfStroke - topLeft.x};
}

}  // namespace assetgen
