// The main menu's own pictures: backgrounds, the item slots' lock overlay and
// chosen frame, and the two players' choice markers.
#include <string>

#include "art/letters.h"
#include "art/sets.h"
#include "art/style.h"
#include "core/noise.h"

namespace assetgen {

namespace {

// slotShape takes its centre from this, but its half-size, the padlock, the badges and the tags
// are fixed numbers for a 160-pixel square, so a new size means changing them too.
constexpr int kSlot = 160;

// A portrait backdrop: a two-tone gradient, soft light beams from the top
// and faint rings of pucks scattered like confetti.
Canvas backdrop(Color top, Color bottom, Color accent, std::uint32_t seed) {
    Canvas canvas(360, 640, kBlack);
    // One pixel larger than the canvas on every side, so that the smoothed edge of the fill falls
    // outside the picture.
    const Shape all = roundedRect({180, 320}, {181, 321}, 0);
    canvas.fill(all, vertical(0, 640, top, bottom));
    canvas.fill(all, radial({180, 170}, 340, withAlpha(lighter(top, 0.35f), 0.55f), withAlpha(top, 0)));
    // Beams start 75 apart and widen from 26 to 60, so neighbours do not cross; their ends lie 10
    // pixels off the canvas, where the softened edge is not seen.
    for (int beam = 0; beam < 5; ++beam) {
        const float x = 30 + beam * 75;
        canvas.fill(polygon({{x, -10}, {x + 26, -10}, {x + 120, 650}, {x + 60, 650}}), withAlpha(kWhite, 0.035f), {.softness = 6});
    }
    std::uint32_t state = seed;
    // A small generator of our own makes the same picture from the same seed on every machine. The
    // unsigned arithmetic wraps by design; the top 24 bits fit a float exactly and give a value
    // from 0 up to, but not including, 1.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    // Each turn takes five draws in a fixed order: x, y, radius, then the two opacities. The
    // braces of Vec2 guarantee x before y. One more draw, or a changed order, would rearrange the
    // confetti of every backdrop.
    for (int i = 0; i < 26; ++i) {
        const Vec2 c{next() * 360, next() * 640};
        const float r = 6 + next() * 16;
        canvas.fill(outlineOf(circle(c, r), 1.6f + r * 0.08f), withAlpha(accent, 0.08f + next() * 0.1f), {.softness = 1});
        canvas.fill(circle(c, r * 0.35f), withAlpha(accent, 0.05f + next() * 0.05f), {.softness = 1});
    }
    // Painted last so that it darkens the rings as well. It is clear up to 0.6 * 420 = 252 pixels
    // from the centre; the corners, about 367 away, are shaded, while the middles of the long
    // sides, at 180, are not.
    canvas.fill(all, radial({180, 320}, 420, {{0.6f, withAlpha(kBlack, 0)}, {1, withAlpha(kBlack, 0.35f)}}));
    return canvas;
}

Shape slotShape() { return roundedRect({kSlot / 2.0f, kSlot / 2.0f}, {76, 76}, 24); }

// Laid over a locked item: the item shows through dimmed, a padlock on top.
Canvas lockedSlot() {
    Canvas canvas(kSlot, kSlot);
    canvas.fill(slotShape(), withAlpha(hex(0x0b0f24), 0.62f));
    canvas.fill(outlineOf(grow(slotShape(), -2), 2), withAlpha(hex(0x8090c0), 0.5f));
    // With y downwards, the angles from pi to 2 pi are the upper half of the circle. The legs
    // continue from its ends at x 80 - 18 and 80 + 18 down to y 80, below the body's top edge at
    // 74, so the body painted next hides their ends.
    const Shape shackle = unite(arc({80, 66}, 18, 6, kPi, 2 * kPi), unite(capsule({62, 66}, {62, 80}, 6), capsule({98, 66}, {98, 80}, 6)));
    sticker(canvas, shackle, {hex(0xf2f5f9), hex(0x8a96a6), hex(0x262b36), 3.5f, 0.3f, 0.3f});
    const Shape body = roundedRect({80, 96}, {28, 22}, 7);
    sticker(canvas, body, {hex(0xffdf4a), hex(0xe08a00), hex(0x5a3000), 3.5f, 0.4f, 0.45f});
    canvas.fill(unite(circle({80, 92}, 6), polygon({{76.5f, 94}, {83.5f, 94}, {82, 107}, {78, 107}})), hex(0x5a3000));
    return canvas;
}

// Frames the item in use: a glowing band round the slot, with a tick badge in its corner.
Canvas chosenFrame(Color colour) {
    Canvas canvas(kSlot, kSlot);
    // The wide soft band goes first, as the glow; the narrow crisp one covers its middle.
    canvas.fill(outlineOf(slotShape(), 10), withAlpha(colour, 0.4f), {.softness = 7});
    canvas.fill(outlineOf(slotShape(), 5), lighter(colour, 0.25f));
    const Shape badge = circle({132, 28}, 20);
    softShadow(canvas, badge, {0, 3}, 5, 0.5f);
    sticker(canvas, badge, {lighter(colour, 0.3f), darker(colour, 0.2f), darker(colour, 0.7f), 3, 0.3f, 0.4f});
    canvas.fill(unite(capsule({122, 29}, {129, 36}, 3.2f), capsule({129, 36}, {142, 20}, 3.2f)), kWhite);
    return canvas;
}

// Frames an item a player chose, with a "P1" or "P2" tag in its corner.
Canvas choiceMarker(const std::string& tag, Color colour) {
    Canvas canvas(kSlot, kSlot);
    canvas.fill(outlineOf(slotShape(), 9), withAlpha(colour, 0.35f), {.softness = 6});
    canvas.fill(outlineOf(slotShape(), 4.5f), lighter(colour, 0.2f));
    const Shape badge = roundedRect({40, 30}, {34, 22}, 14);
    softShadow(canvas, badge, {0, 3}, 5, 0.5f);
    sticker(canvas, badge, {lighter(colour, 0.3f), darker(colour, 0.2f), darker(colour, 0.7f), 3, 0.3f, 0.4f});
    const float height = 26, stroke = 3.6f;
    // The left edge depends on the width, so the word is laid out once just to measure it, then
    // again centred on the badge at (40, 30): a width of 40 would start at x 20. Both calls must
    // use the same height, stroke and spacing.
    const float width = word(tag, {0, 0}, height, stroke, 4).width;
    canvas.fill(word(tag, {40 - width / 2, 30 - height / 2}, height, stroke, 4).shape, kWhite);
    return canvas;
}

}  // namespace

// Each backdrop has its own seed, so the rings are scattered differently in each.
void makeMenuArt(AssetWriter& out) {
    out.picture("sprites/ui/bg_menu.png", backdrop(hex(0x2a3f9a), hex(0x120c3a), hex(0x9fc4ff), 7),
                "Menu backdrop: royal blue to deep indigo with soft light beams and faint puck rings. (opaque)");
    out.picture("sprites/ui/bg_pucks.png", backdrop(hex(0x1f6fb8), hex(0x0c1e48), hex(0xa8e4ff), 11),
                "Shop backdrop, pucks tab: ocean blue with faint puck rings. (opaque)");
    out.picture("sprites/ui/bg_avatars.png", backdrop(hex(0x7a3aa8), hex(0x22103e), hex(0xf0b8ff), 13),
                "Shop backdrop, avatars tab: violet with faint rings. (opaque)");
    out.picture("sprites/ui/bg_tables.png", backdrop(hex(0x1f8a5a), hex(0x0a2a22), hex(0xb8ffd8), 17),
                "Shop backdrop, tables tab: emerald with faint rings. (opaque)");
    out.picture("sprites/ui/slot_locked.png", lockedSlot(),
                "Lock overlay of a shop slot: dim rounded square with a gold padlock, 160x160.");
    out.picture("sprites/ui/slot_chosen.png", chosenFrame(hex(0xffc21f)),
                "The item in use in a shop slot: glowing gold frame with a tick badge in its corner.");
    out.picture("sprites/ui/marker_p1.png", choiceMarker("P1", hex(0x3fd35a)),
                "Player 1's choice: glowing green frame of a shop slot with a \"P1\" tag.");
    out.picture("sprites/ui/marker_p2.png", choiceMarker("P2", hex(0xff8a1f)),
                "Player 2's choice: glowing orange frame of a shop slot with a \"P2\" tag.");
}

}  // namespace assetgen
