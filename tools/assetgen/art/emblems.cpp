/*
 * Paints coins, stars and sparkles at a given centre and radius, for use alone or as details of
 * larger pictures. Each is a stack of fills from back to front: shadow or glow, then outline, body
 * and highlight. Most measures scale with the radius, but some outlines and softness values are
 * fixed and weigh more on a small emblem. plumpStar() supplies both the gold star's body and the
 * relief on the coin.
 */
#include "art/emblems.h"

#include "art/style.h"

namespace assetgen {

namespace {

const Color kGold = hex(0xffc928);
const Color kGoldDeep = hex(0xd98a00);
const Color kGoldInk = hex(0x7a4300);

}  // namespace

Shape plumpStar(Vec2 centre, float radius) {
    const float round = radius * 0.12f;
    // The star is made smaller first so that growing it rounds the corners without enlarging it: a
    // radius of 40 gives tips at 35.2, which grow by 4.8 back to 40.
    return grow(star(centre, 5, radius - round, (radius - round) * 0.48f), round);
}

void paintCoin(Canvas& canvas, Vec2 c, float r) {
    const float edge = r * 0.1f;
    // The face moves up by half the edge and the side below moves down by the same, so the coin
    // stays centred on c. With r = 38 they are 3.8 apart.
    const Vec2 face = c + Vec2{0, -edge / 2};
    softShadow(canvas, circle(c + Vec2{0, edge / 2}, r), {0, r * 0.06f}, r * 0.15f, 0.35f);
    canvas.fill(circle(c + Vec2{0, edge / 2}, r), kGoldInk);
    canvas.fill(circle(c + Vec2{0, edge / 2}, r - 1.5f), vertical(c.y, c.y + r, kGoldDeep, darker(kGoldDeep, 0.3f)));
    canvas.fill(circle(face, r), kGoldInk);
    canvas.fill(circle(face, r - 1.5f), linear(face + Vec2{-r, -r}, face + Vec2{r, r},
        {{0, hex(0xfff2a0)}, {0.45f, kGold}, {1, kGoldDeep}}));
    const float inner = r * 0.74f;
    canvas.fill(outlineOf(circle(face, inner), r * 0.035f), withAlpha(kGoldInk, 0.6f));
    // The gradient runs the other way from the rim's, dark at the upper left and light at the
    // lower right, which makes the inner disc look sunken.
    canvas.fill(circle(face, inner - r * 0.035f), linear(face + Vec2{-inner, -inner}, face + Vec2{inner, inner},
        {{0, kGoldDeep}, {0.6f, kGold}, {1, hex(0xffe066)}}));
    const Shape emboss = plumpStar(face, inner * 0.78f);
    canvas.fill(moved(emboss, {r * 0.03f, r * 0.05f}), withAlpha(kGoldInk, 0.55f), {.softness = 1.5f});
    canvas.fill(emboss, linear(face + Vec2{0, -inner}, face + Vec2{0, inner}, hex(0xfff6c0), hex(0xffbf1f)));
    canvas.fill(intersect(circle(face, r - 2), ellipse(face + Vec2{-r * 0.3f, -r * 0.45f}, {r * 0.55f, r * 0.3f})),
                withAlpha(kWhite, 0.35f), {.softness = 3});
}

void paintGoldStar(Canvas& canvas, Vec2 c, float r) {
    const Shape body = plumpStar(c, r);
    softShadow(canvas, grow(body, r * 0.06f), {0, r * 0.08f}, r * 0.15f, 0.35f);
    canvas.fill(grow(body, r * 0.07f), kGoldInk);
    canvas.fill(body, vertical(c.y - r, c.y + r, hex(0xffe75a), hex(0xff9d00)));
    // Bevel: the upper-left facets of each point catch the light.
    std::vector<Shape> facets;
    for (int i = 0; i < 5; ++i) {
        // Angles start straight up, as y grows downwards, and step by 72 degrees. Each facet spans
        // from a tip to the notch 36 degrees before it, so just one half of every point is lit.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        facets.push_back(polygon({c, polar(c, r * 0.86f, a), polar(c, r * 0.42f, a - kPi / 5)}));
    }
    canvas.fill(intersect(body, unite(std::move(facets))), withAlpha(kWhite, 0.28f));
    canvas.fill(intersect(grow(body, -r * 0.08f), ellipse(c + Vec2{-r * 0.2f, -r * 0.45f}, {r * 0.35f, r * 0.2f})),
                withAlpha(kWhite, 0.55f), {.softness = 2});
}

void paintSparkle(Canvas& canvas, Vec2 c, float r, Color color) {
    const Shape rays = unite(polygon({c + Vec2{0, -r}, c + Vec2{r * 0.16f, 0}, c + Vec2{0, r}, c + Vec2{-r * 0.16f, 0}}),
                             polygon({c + Vec2{-r, 0}, c + Vec2{0, r * 0.16f}, c + Vec2{r, 0}, c + Vec2{0, -r * 0.16f}}));
    canvas.fill(circle(c, r * 0.8f), radial(c, r * 0.8f, withAlpha(color, 0.55f), withAlpha(color, 0)), {.blend = Blend::Add});
    glow(canvas, rays, color, r * 0.25f, 0.6f);
    canvas.fill(rays, radial(c, r, {{0, kWhite}, {0.5f, lighter(color, 0.6f)}, {1, color}}));
    canvas.fill(circle(c, r * 0.14f), kWhite, {.softness = 2});
}

}  // namespace assetgen
