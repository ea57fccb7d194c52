/*
 * Paints the small objects that lie on a table, each on its own canvas, and hands them to the
 * writer under fixed sprite paths. The painters share no state and work from back to front:
 * shadow, dark rim, body, then details and highlights. Later fills cover the middle of earlier
 * ones, so the order of the calls decides which rims stay visible.
 */
#include "art/emblems.h"
#include "art/sets.h"
#include "art/style.h"
#include "core/noise.h"

namespace assetgen {

namespace {

// A wooden beam between two steel trims. The grain repeats every 256 pixels and the rivets
// every 32, so the segment tiles seamlessly along its length.
Canvas wall() {
    // Shapes take half sizes, so a half width of 200 around x 128 runs past both ends of the
    // canvas. No beam or trim end shows up at a joint between two segments.
    Canvas canvas(256, 32);
    // The grain divides x by 16 and by 8, so 256 pixels span 16 and 32 noise units. Both are
    // multiples of the 16 given here; changing a divisor or the canvas width alone can break the
    // seamless joint.
    const ValueNoise noise(61, 16);
    const Shape beam = roundedRect({128, 16}, {200, 11}, 0);
    canvas.fill(beam, [&noise](Vec2 p) {
        const float warp = noise.fractal({p.x / 16, p.y / 8}, 2) * 5;
        const float rings = 0.5f + 0.5f * std::sin(p.y * 0.9f + warp);
        const float fibres = noise.fractal({p.x / 8, p.y / 1.2f}, 2);
        // Brightest at y 13, a little above the middle, and falling to zero 12 pixels away, which
        // makes the flat beam look rounded.
        const float shade = 1 - std::abs(p.y - 13) / 12;
        return darker(lighter(hex(0xb06a32), shade * 0.25f), rings * 0.3f + fibres * 0.2f);
    });
    // The trims cover y -0.5 to 5.5 and 26.5 to 32.5, overlapping the beam's edges at 5 and 27 by
    // half a pixel so that no gap opens between them.
    for (float y : {2.5f, 29.5f}) {
        const Shape trim = roundedRect({128, y}, {200, 3}, 0);
        canvas.fill(trim, vertical(y - 3, y + 3, hex(0xe9eef4), hex(0x7b8694)));
        canvas.fill(outlineOf(roundedRect({128, y}, {200, 3.5f}, 0), 0.6f), withAlpha(hex(0x2b3440), 0.8f));
    }
    // Rivets sit at x 16, 48 and so on up to 240. Half a step is left at both ends, which keeps
    // the spacing at 32 across a joint.
    for (float x = 16; x < 256; x += 32)
        for (float y : {2.5f, 29.5f}) {
            canvas.fill(circle({x, y + 0.6f}, 2.2f), withAlpha(hex(0x2b3440), 0.7f));
            canvas.fill(circle({x, y}, 1.8f), radial({x - 0.6f, y - 0.6f}, 2.2f, hex(0xffffff), hex(0x9aa6b4)));
        }
    canvas.fill(roundedRect({128, 6.5f}, {200, 0.8f}, 0), withAlpha(kWhite, 0.3f));
    canvas.fill(roundedRect({128, 25.5f}, {200, 1}, 0), withAlpha(kBlack, 0.3f));
    return canvas;
}

Canvas bandDot() {
    Canvas canvas(24, 24);
    const Vec2 c = canvas.centre();
    // The glow fades to nothing at radius 11, inside the 12 pixels available, so the canvas edge
    // doesn't cut it off.
    canvas.fill(circle(c, 11), radial(c, 11, withAlpha(kWhite, 0.5f), withAlpha(kWhite, 0)));
    canvas.fill(circle(c, 6.5f), withAlpha(hex(0x1d2433), 0.75f));
    canvas.fill(circle(c, 5.2f), radial(c + Vec2{-1.5f, -1.5f}, 6, hex(0xffffff), hex(0xd8e2ee)));
    return canvas;
}

Canvas anchor() {
    Canvas canvas(48, 48);
    const Vec2 c{24, 23};
    softShadow(canvas, circle(c, 19), {0, 3}, 6, 0.5f);
    canvas.fill(circle(c, 20), hex(0x2b2f3a));
    canvas.fill(circle(c, 18.5f), linear(c + Vec2{-14, -14}, c + Vec2{14, 14}, hex(0xf3f6fa), hex(0x6c7786)));
    canvas.fill(outlineOf(circle(c, 12.5f), 1), withAlpha(hex(0x2b2f3a), 0.6f));
    canvas.fill(circle(c, 11.5f), linear(c + Vec2{-10, -10}, c + Vec2{10, 10}, hex(0xff5a4a), hex(0xa0151a)));
    canvas.fill(circle(c, 5), radial(c, 5, hex(0x3a0a0a), hex(0x6a1414)));
    canvas.fill(ellipse(c + Vec2{-5, -6}, {5, 2.6f}), withAlpha(kWhite, 0.6f), {.softness = 1.5f});
    // A crescent of light: the steel ring between radius 13.5 and 18, cut by a circle shifted up
    // and to the left to match the gradients.
    canvas.fill(intersect(subtract(circle(c, 18), circle(c, 13.5f)), circle(c + Vec2{-6, -8}, 16)), withAlpha(kWhite, 0.35f));
    return canvas;
}

Canvas obstacle() {
    Canvas canvas(96, 96);
    // Two pixels above the canvas centre, leaving more room below for the shadow, which is shifted
    // down by 4.
    const Vec2 c{48, 46};
    softShadow(canvas, circle(c, 42), {0, 4}, 9, 0.45f);
    canvas.fill(circle(c, 43), hex(0x3a0812));
    canvas.fill(circle(c, 41.5f), linear(c + Vec2{-30, -30}, c + Vec2{30, 30},
        {{0, hex(0xff7a6a)}, {0.5f, hex(0xe6233a)}, {1, hex(0x8c0e1e)}}));
    // Rubber grips around the ring.
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of an eighth of pi make one full turn. The grips run from radius 34 to 40,
        // within the red ring that stays visible between the inner disc at 31 and the rim at 41.5.
        const float a = i * kPi / 8;
        canvas.fill(capsule(polar(c, 34, a), polar(c, 40, a), 1.4f), withAlpha(hex(0x5a0a16), 0.45f));
    }
    canvas.fill(circle(c, 31), hex(0x3a0812));
    canvas.fill(circle(c, 29.5f), linear(c + Vec2{-22, -22}, c + Vec2{22, 22}, hex(0xf6f8fb), hex(0x7f8a99)));
    for (float ring : {22.0f, 15.0f}) canvas.fill(outlineOf(circle(c, ring), 0.8f), withAlpha(hex(0x4a5260), 0.35f));
    paintGoldStar(canvas, c, 16);
    canvas.fill(intersect(subtract(circle(c, 40), circle(c, 32)), circle(c + Vec2{-10, -14}, 34)), withAlpha(kWhite, 0.4f));
    return canvas;
}

Canvas coin() {
    Canvas canvas(64, 64);
    paintCoin(canvas, {32, 31}, 27);
    return canvas;
}

// A glowing ring with an arrowhead on top, drawn under a puck while it is aimed.
Canvas indicator(Color tint) {
    Canvas canvas(64, 64);
    const Vec2 c = canvas.centre();
    const Shape ring = outlineOf(circle(c, 21), 2.5f);
    const Shape arrow = grow(polygon({c + Vec2{0, -28}, c + Vec2{-9, -18}, c + Vec2{9, -18}}), 1);
    // A hollow halo, clear at the centre and strongest at 0.8 of 28, about 22 pixels out, close to
    // the ring at 21.
    canvas.fill(circle(c, 28), radial(c, 28, {{0, withAlpha(tint, 0)}, {0.65f, withAlpha(tint, 0.25f)},
                                              {0.8f, withAlpha(tint, 0.45f)}, {1, withAlpha(tint, 0)}}));
    glow(canvas, unite(ring, arrow), tint, 6, 0.9f);
    canvas.fill(unite(ring, arrow), lighter(tint, 0.55f));
    for (int i = 1; i < 4; ++i) {
        // Gives the angles 0, a quarter turn and a half turn: right, bottom and left, as y grows
        // downwards. The top is left out because the arrowhead is there.
        const float a = -kPi / 2 + i * kPi / 2;
        canvas.fill(capsule(polar(c, 14, a), polar(c, 17, a), 1.5f), lighter(tint, 0.4f));
    }
    return canvas;
}

}  // namespace

void makeTablePieces(AssetWriter& out) {
    out.picture("sprites/table/wall.png", wall(), "Centre wall segment: wooden beam between riveted steel trims; tiles along x.");
    out.picture("sprites/table/band_dot.png", bandDot(), "Aim dot of the elastic band: white dot with a soft glow.");
    out.picture("sprites/table/anchor.png", anchor(), "Band peg: steel ring with a red cap.");
    out.picture("sprites/table/obstacle.png", obstacle(), "Round bumper: red rubber ring around a steel plate with a gold star.");
    out.picture("sprites/table/coin.png", coin(), "Coin pickup: gold coin with an embossed star.");
    out.picture("sprites/table/indicator_player.png", indicator(hex(0x3cff7a)), "Aim marker under the player's puck: green glowing ring with an arrowhead.");
    out.picture("sprites/table/indicator_enemy.png", indicator(hex(0xff3c4c)), "Aim marker under the opponent's puck: red glowing ring with an arrowhead.");
}

}  // namespace assetgen
