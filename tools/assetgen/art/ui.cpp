/*
 * Paints the interface pictures: panels, buttons, bars, the header, badges and small markers.
 * Depth comes from stacked fills, with a shadow, a dark rim, a body and a lighter face, where
 * gradients run between the top and bottom of the part they fill. Parameters vary a shared shape
 * where several versions are needed, as with panels, buttons, bars and page dots. The last
 * function runs the painters and names the files; the painters keep no state between calls.
 */
#include "art/letters.h"
#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

namespace {

Canvas panel(Color border, Color upper, Color lower, Color innerLine, float opacity) {
    Canvas canvas(256, 256);
    // The centre is 2 pixels above the middle. The border then spans y 6 to 246 and leaves more
    // room below for the shadow.
    const Vec2 c{128, 126};
    const Shape outer = roundedRect(c, {122, 120}, 36);
    const Shape inner = roundedRect(c, {110, 108}, 26);
    softShadow(canvas, outer, {0, 5}, 10, 0.45f);
    canvas.fill(outer, withAlpha(darker(border, 0.45f), opacity));
    // The opacity applies to the border and face fills. The shadow and the thin lines have fixed
    // strengths and stay the same on a see-through panel.
    canvas.fill(grow(outer, -2.5f), vertical(6, 250, withAlpha(lighter(border, 0.25f), opacity), withAlpha(border, opacity)));
    canvas.fill(outlineOf(grow(outer, -4.5f), 1), withAlpha(kWhite, 0.3f));
    canvas.fill(grow(inner, 2), withAlpha(darker(border, 0.5f), opacity));
    // The gradient's limits 18 and 234 are the face's own top and bottom, 126 minus and plus 108.
    // They are written out, so they need to change together with the shape.
    canvas.fill(inner, vertical(18, 234, withAlpha(upper, opacity), withAlpha(lower, opacity)));
    canvas.fill(outlineOf(grow(inner, -5), 1.2f), withAlpha(innerLine, 0.5f));
    return canvas;
}

Canvas button(Color color) {
    Canvas canvas(256, 96);
    const Shape body = roundedRect({128, 46}, {122, 40}, 34);
    // The face spans y 9 to 75 on a body from 6 to 86. That leaves 3 pixels of body above it and
    // 11 below, and the uneven rim is what makes the button look raised.
    const Shape face = roundedRect({128, 42}, {116, 33}, 28);
    softShadow(canvas, body, {0, 4}, 8, 0.45f);
    canvas.fill(grow(body, 2), darker(color, 0.65f));
    canvas.fill(body, vertical(6, 86, darker(color, 0.15f), darker(color, 0.45f)));
    canvas.fill(face, vertical(9, 75, lighter(color, 0.35f), darker(color, 0.05f)));
    // Cutting the highlight with the shrunken face keeps it 4 pixels away from the face's edge,
    // even at the rounded ends.
    canvas.fill(intersect(grow(face, -4), roundedRect({128, 24}, {112, 15}, 15)),
                vertical(12, 40, withAlpha(kWhite, 0.55f), withAlpha(kWhite, 0.12f)));
    canvas.fill(ellipse({34, 22}, {7, 4}), withAlpha(kWhite, 0.8f), {.softness = 2});
    return canvas;
}

Canvas roundButton() {
    Canvas canvas(96, 96);
    const Color color = hex(0x2f8cff);
    const Vec2 c{48, 46};
    softShadow(canvas, circle(c, 42), {0, 4}, 8, 0.45f);
    canvas.fill(circle(c, 44), darker(color, 0.65f));
    canvas.fill(circle(c, 42), vertical(4, 88, darker(color, 0.15f), darker(color, 0.45f)));
    // Shifted up by 3, the face runs from y 6 to 80 on a body from 4 to 88, so 2 pixels of lip
    // show above and 8 below.
    canvas.fill(circle(c + Vec2{0, -3}, 37), vertical(6, 80, lighter(color, 0.35f), darker(color, 0.05f)));
    canvas.fill(intersect(circle(c + Vec2{0, -3}, 33), ellipse(c + Vec2{0, -20}, {28, 16})),
                vertical(10, 36, withAlpha(kWhite, 0.6f), withAlpha(kWhite, 0.1f)));
    return canvas;
}

Canvas bar(bool fill) {
    Canvas canvas(256, 32);
    // Trough and fill share this outline, so the pictures line up when laid over each other. The
    // corner radius equals the half height of 14, which makes the ends half circles.
    const Shape pill = roundedRect({128, 16}, {126, 14}, 14);
    if (fill) {
        canvas.fill(pill, vertical(2, 30, hex(0xffffff), hex(0xc4c8d0)));
        canvas.fill(intersect(grow(pill, -3), roundedRect({128, 9}, {120, 5}, 5)), withAlpha(kWhite, 0.9f));
        canvas.fill(outlineOf(grow(pill, -0.5f), 0.8f), withAlpha(hex(0x8a909c), 0.8f));
    } else {
        canvas.fill(pill, withAlpha(hex(0x141a2e), 0.9f));
        // Removing a copy moved down by 3 leaves a thin sliver along the top edge. Darkened and
        // softened, it reads as the shadow inside a groove.
        canvas.fill(subtract(pill, moved(pill, {0, 3})), withAlpha(kBlack, 0.5f), {.softness = 2});
        canvas.fill(outlineOf(grow(pill, -0.5f), 1), vertical(2, 30, withAlpha(hex(0x000000), 0.6f), withAlpha(hex(0x8fa4d8), 0.7f)));
    }
    return canvas;
}

Canvas topBar() {
    Canvas canvas(720, 140);
    const Shape strip = roundedRect({360, 58}, {380, 70}, 0);
    // The shadow lies 4 pixels lower than the strip and is painted first. The strip ends at y 128,
    // so it shows in the 12 rows below. The half width of 380 pushes the ends 20 pixels past the
    // canvas and hides their edges.
    canvas.fill(roundedRect({360, 62}, {380, 70}, 0), withAlpha(kBlack, 0.45f), {.softness = 12});
    canvas.fill(strip, vertical(0, 128, hex(0x3f86ff), hex(0x1c3f9e)));
    // The stripes lean 80 pixels to the left on the way down, so the loop has to run past the
    // right edge at 720. The last one starts at x 756 and reaches 676 at the bottom, filling the
    // lower right corner.
    for (float x = -140; x < 760; x += 56)
        canvas.fill(intersect(strip, polygon({{x, 0}, {x + 24, 0}, {x - 56, 128}, {x - 80, 128}})), withAlpha(kWhite, 0.05f));
    canvas.fill(roundedRect({360, 124}, {380, 4}, 0), hex(0x14296a));
    canvas.fill(roundedRect({360, 119}, {380, 1.2f}, 0), withAlpha(hex(0x9cc4ff), 0.7f));
    canvas.fill(roundedRect({360, 20}, {380, 20}, 0), vertical(0, 40, withAlpha(kWhite, 0.18f), withAlpha(kWhite, 0)));
    return canvas;
}

Canvas spinnerRing() {
    Canvas canvas(256, 256);
    const Vec2 c = canvas.centre();
    constexpr int kSegments = 12;
    for (int i = 0; i < kSegments; ++i) {
        // Starts at the top and goes clockwise, as y grows downwards. A segment's share is 30
        // degrees, about 0.52 radians; taking off 0.32 leaves about 0.2 for the arc and a gap that
        // gives the glow room.
        const float from = -kPi / 2 + i * 2 * kPi / kSegments + 0.09f;
        const float to = from + 2 * kPi / kSegments - 0.18f - 0.14f;
        // Runs from 0.25 for the first segment to 1 for the last, which ends just before the top.
        // The division by one less than the count makes the last reach exactly 1.
        const float strength = 0.25f + 0.75f * i / (kSegments - 1);  // a fading tail behind the lead segment
        const Shape segment = arc(c, 104, 9, from, to);
        glow(canvas, segment, hex(0x6fe4ff), 14, strength * 0.8f);
        canvas.fill(segment, withAlpha(mix(hex(0x6fe4ff), kWhite, strength * 0.7f), 0.35f + 0.65f * strength));
    }
    return canvas;
}

// Letters V and S built from strokes, on a fiery badge.
Canvas versusBadge() {
    Canvas canvas(128, 128);
    const Vec2 c{64, 63};
    softShadow(canvas, circle(c, 56), {0, 3}, 8, 0.45f);
    canvas.fill(circle(c, 58), hex(0x4a0a10));
    canvas.fill(circle(c, 56), radial(c + Vec2{-10, -14}, 74, {{0, hex(0xffb02e)}, {0.5f, hex(0xf0502a)}, {1, hex(0xa3122a)}}));
    // Steps of two out of sixteen give eight rays with equal gaps. The wedges reach out to radius
    // 80, so the circle of 54 cuts them and their straight outer edges stay hidden.
    for (int i = 0; i < 16; i += 2) {
        const float a = i * kPi / 8;
        canvas.fill(intersect(circle(c, 54), polygon({c, polar(c, 80, a), polar(c, 80, a + kPi / 8)})), withAlpha(kWhite, 0.1f));
    }
    canvas.fill(outlineOf(circle(c, 50), 1.5f), withAlpha(hex(0xffe27a), 0.7f));
    const float height = 50, stroke = 5.5f;
    // The word is laid out once at the origin to learn its width, then again with its left edge
    // moved back by half of that. Height, stroke and the last argument must match in both calls,
    // or the letters end up off centre.
    const float width = word("VS", {0, 0}, height, stroke, 5).width;
    const Shape vs = word("VS", {c.x - width / 2, c.y - height / 2}, height, stroke, 5).shape;
    const Shape letters = rotated(vs, c, -0.12f);
    // Shadow and dark backing use the same widened letters, so the shadow starts at the outline's
    // edge and isn't hidden beneath it.
    softShadow(canvas, grow(letters, 3.5f), {0, 3}, 4, 0.5f);
    canvas.fill(grow(letters, 3.5f), hex(0x3a0610));
    canvas.fill(letters, vertical(36, 92, hex(0xfffbe0), hex(0xffc21f)));
    canvas.fill(intersect(circle(c, 55), ellipse(c + Vec2{0, -38}, {40, 16})), withAlpha(kWhite, 0.3f));
    return canvas;
}

// Both states use the same canvas size and centre, so swapping one for the other doesn't shift the
// marker.
Canvas pageDot(bool on) {
    Canvas canvas(24, 24);
    const Vec2 c = canvas.centre();
    if (on) {
        canvas.fill(circle(c, 11), radial(c, 11, withAlpha(hex(0xfff6b0), 0.7f), withAlpha(hex(0xfff6b0), 0)));
        canvas.fill(circle(c, 7), hex(0x7a4a00));
        canvas.fill(circle(c, 6), radial(c + Vec2{-2, -2}, 7, hex(0xffffff), hex(0xffcf3a)));
    } else {
        canvas.fill(circle(c, 6.5f), withAlpha(hex(0xd8e0f0), 0.7f));
        canvas.fill(circle(c, 5), withAlpha(hex(0x1a2038), 0.75f));
    }
    return canvas;
}

Canvas padlock() {
    Canvas canvas(64, 64);
    // The arc is the upper half of a circle of radius 11 around x 32, so it ends at x 21 and 43,
    // where the legs begin. The legs reach y 34, 6 pixels below the body's top at 28, and the body
    // painted afterwards hides their ends.
    const Shape shackle = unite(arc({32, 24}, 11, 3.8f, kPi, 2 * kPi), unite(capsule({21, 24}, {21, 34}, 3.8f), capsule({43, 24}, {43, 34}, 3.8f)));
    sticker(canvas, shackle, {hex(0xf2f5f9), hex(0x8a96a6), hex(0x262b36), 2.5f, 0.3f, 0.3f});
    const Shape body = roundedRect({32, 42}, {18, 14}, 5);
    sticker(canvas, body, {hex(0xffdf4a), hex(0xe08a00), hex(0x5a3000), 2.5f, 0.35f, 0.45f});
    canvas.fill(unite(circle({32, 39}, 4), polygon({{29.5f, 40}, {34.5f, 40}, {33.5f, 49}, {30.5f, 49}})), hex(0x5a3000));
    return canvas;
}

Canvas tick() {
    Canvas canvas(64, 64);
    const Shape mark = polyline({{13, 33}, {26, 46}, {51, 18}}, 6);
    // The white area extends 6 pixels past the mark and the sticker's dark outline covers the
    // inner 3, so a white border 3 pixels wide remains.
    canvas.fill(grow(mark, 6), withAlpha(kWhite, 0.95f));
    sticker(canvas, mark, {hex(0x8cff5a), hex(0x1fa83a), hex(0x0f4a1a), 3, 0.35f, 0.4f});
    return canvas;
}

}  // namespace

void makeUi(AssetWriter& out) {
    out.picture("sprites/ui/panel.png", panel(hex(0x3d4fb8), hex(0xfffaf0), hex(0xf0e2c6), hex(0xc9b48a), 1),
                "Light panel: cream face in a bevelled blue border, rounded corners.");
    out.picture("sprites/ui/panel_dark.png", panel(hex(0x5a74e6), hex(0x243366), hex(0x141c40), hex(0x8fa8ff), 0.94f),
                "Dark panel: navy face in a bright blue border, slightly see-through.");
    const std::pair<const char*, std::uint32_t> buttons[] = {
        {"green", 0x35c24a}, {"blue", 0x2f8cff}, {"red", 0xf03a3a}, {"yellow", 0xffc21f}};
    // The name goes into both the file path and the description, so renaming an entry renames the
    // written file.
    for (const auto& [name, colour] : buttons)
        out.picture(std::string("sprites/ui/button_") + name + ".png", button(hex(colour)),
                    std::string("Glossy ") + name + " button with a raised lip; no label.");
    out.picture("sprites/ui/button_round.png", roundButton(), "Round glossy blue button, for icons.");
    out.picture("sprites/ui/bar_back.png", bar(false), "Score bar trough: dark rounded groove.");
    out.picture("sprites/ui/bar_fill.png", bar(true), "Score bar fill: white rounded bar with a soft sheen, for tinting.");
    out.picture("sprites/ui/topbar.png", topBar(), "Header strip: blue gradient with faint diagonal stripes and a shadow below.");
    Canvas white(8, 8, kWhite);
    out.picture("sprites/ui/white.png", white, "Plain white square, for tinted rectangles.");
    Canvas disc(128, 128);
    // Radius 63 in a half width of 64 leaves one pixel around the disc for its smooth edge.
    disc.fill(circle(disc.centre(), 63), kWhite);
    out.picture("sprites/ui/circle.png", disc, "White disc with smooth edges, for tinting.");
    out.picture("sprites/ui/ring.png", spinnerRing(), "Spinner ring of twelve glowing segments fading round the circle, for the opponent search.");
    out.picture("sprites/ui/vs.png", versusBadge(), "\"VS\" badge: yellow letters on a fiery round badge.");
    out.picture("sprites/ui/dot_on.png", pageDot(true), "Page marker, current page: glowing gold dot.");
    out.picture("sprites/ui/dot_off.png", pageDot(false), "Page marker, other pages: dim dot.");
    out.picture("sprites/ui/lock.png", padlock(), "Gold padlock for locked items.");
    out.picture("sprites/ui/check.png", tick(), "Green tick with a white border, for chosen items.");
}

}  // namespace assetgen
