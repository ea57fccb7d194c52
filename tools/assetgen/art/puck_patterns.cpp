/*
 * Draws the decoration on a puck's face, choosing one of the patterns by the look's enum value.
 * Sizes are mostly fractions of the face radius, so a pattern scales with the puck. Many shapes
 * run past the face on purpose and are cut back by intersecting them with the face circle. Most go
 * through a helper that lays a darker, slightly larger copy underneath, and within a pattern later
 * pieces cover earlier ones.
 */
#include <array>

#include "art/puck.h"
#include "core/noise.h"

namespace assetgen {

namespace {

// Paints an element of a face pattern with a thin darker edge, clipped to the face.
void element(Canvas& canvas, const Shape& face, const Shape& shape, Color color, float edge = 1.6f) {
    // The grown copy goes first, so only a rim as wide as `edge` shows around the shape. With edge
    // 0 the second fill covers it.
    canvas.fill(intersect(face, grow(shape, edge)), withAlpha(darker(color, 0.5f), 0.7f));
    canvas.fill(intersect(face, shape), color);
}

// The lobes' centres are 0.52 * size apart with radii of 0.3 * size, so they overlap and leave no
// gap. The triangle closes the space below them down to the tip.
Shape heartShape(Vec2 c, float size) {
    const float lobe = size * 0.3f;
    return unite({circle(c + Vec2{-size * 0.26f, -size * 0.12f}, lobe), circle(c + Vec2{size * 0.26f, -size * 0.12f}, lobe),
                  polygon({c + Vec2{-size * 0.54f, -size * 0.02f}, c + Vec2{size * 0.54f, -size * 0.02f},
                           c + Vec2{0, size * 0.58f}})});
}

void soccer(Canvas& canvas, Vec2 c, float r, const Shape& face, Color dark) {
    auto pentagon = [](Vec2 centre, float radius, float turn) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 5; ++i) pts.push_back(polar(centre, radius, turn - kPi / 2 + i * 2 * kPi / 5));
        return polygon(pts);
    };
    std::vector<Shape> seams;
    for (int i = 0; i < 5; ++i) {
        // Each spoke runs out from a corner of the middle pentagon to 0.72 r, then forks. The
        // forks of neighbouring spokes meet at angle b, halfway between them, at 1.1 r, outside
        // the face.
        const float a = -kPi / 2 + i * 2 * kPi / 5;
        seams.push_back(capsule(polar(c, r * 0.3f, a), polar(c, r * 0.72f, a), r * 0.03f));
        const float b = a + kPi / 5;
        seams.push_back(capsule(polar(c, r * 0.72f, a), polar(c, r * 1.1f, b), r * 0.03f));
        seams.push_back(capsule(polar(c, r * 0.72f, a + 2 * kPi / 5), polar(c, r * 1.1f, b), r * 0.03f));
    }
    // All seams are one shape, so the translucent colour doesn't build up where they meet. They go
    // down before the patches, which cover their ends.
    canvas.fill(intersect(face, unite(std::move(seams))), withAlpha(dark, 0.7f));
    element(canvas, face, grow(pentagon(c, r * 0.3f, 0), 1), dark);
    for (int i = 0; i < 5; ++i) {
        const float b = -kPi / 2 + i * 2 * kPi / 5 + kPi / 5;
        // Centred just beyond the face's edge, so the clip keeps only the inner part of each
        // patch.
        element(canvas, face, pentagon(polar(c, r * 1.02f, b), r * 0.3f, b + kPi), dark);
    }
}

void wood(Canvas& canvas, Vec2 c, float r, const Shape& face, const PuckLook& look) {
    const ValueNoise noise(77);
    // Runs for each point of the face. Distance divided by 0.13 r gives one ring per whole number,
    // and the noise bends the circles. On a face of radius 41 the rings are about 5.3 apart.
    canvas.fill(face, [=](Vec2 p) {
        const Vec2 q = p - c;
        const float wobble = noise.fractal(p * 0.06f, 3) * 2.2f;
        const float rings = length(q) / (r * 0.13f) + wobble;
        const float grain = 0.5f + 0.5f * std::sin(rings * 2 * kPi);
        // Sampling x ten times as densely as y stretches the noise into upright fibres. Noise uses
        // canvas positions, so the grain differs when the puck is painted elsewhere.
        const float fibres = noise.fractal({p.x * 0.5f, p.y * 0.05f}, 2);
        // Squaring the wave narrows the dark bands and widens the pale gaps between them.
        return withAlpha(darker(look.accent, 0.15f * fibres), 0.55f * grain * grain);
    }, {.blend = Blend::Atop});
    element(canvas, face, circle(c, r * 0.12f), darker(look.accent, 0.2f), 1);
}

}  // namespace

void paintPuckPattern(Canvas& canvas, Vec2 c, float r, const PuckLook& look) {
    const Shape face = circle(c, r);
    const Color accent = look.accent;
    // There is no default, so a new enum value without a case here leaves the face plain.
    switch (look.pattern) {
        case PuckPattern::Ring:
            element(canvas, face, outlineOf(circle(c, r * 0.6f), r * 0.11f), accent);
            element(canvas, face, circle(c, r * 0.2f), accent);
            break;
        case PuckPattern::Star:
            element(canvas, face, grow(star(c, 5, r * 0.66f, r * 0.3f), r * 0.06f), accent, 2);
            break;
        case PuckPattern::Stripes:
            // Half as tall as 1.2 r, so the face cuts off both ends. The stripes cover 0.15 r to
            // 0.41 r on either side of the centre.
            element(canvas, face, roundedRect(c + Vec2{-r * 0.28f, 0}, {r * 0.13f, r * 1.2f}, 0), accent);
            element(canvas, face, roundedRect(c + Vec2{r * 0.28f, 0}, {r * 0.13f, r * 1.2f}, 0), accent);
            break;
        case PuckPattern::Target:
            element(canvas, face, outlineOf(circle(c, r * 0.74f), r * 0.12f), accent);
            // The middle ring takes the rim colour, which sets it apart from the accent ring and
            // bullseye.
            element(canvas, face, outlineOf(circle(c, r * 0.44f), r * 0.1f), look.rim);
            element(canvas, face, circle(c, r * 0.17f), accent);
            break;
        case PuckPattern::Dots: {
            std::vector<Shape> dots{circle(c, r * 0.17f)};
            for (int i = 0; i < 6; ++i) dots.push_back(circle(polar(c, r * 0.55f, i * kPi / 3), r * 0.15f));
            // Centred on the face's edge and turned 30 degrees from the inner six, so these dots
            // are cut and sit between the others.
            for (int i = 0; i < 6; ++i) dots.push_back(circle(polar(c, r * 1.0f, i * kPi / 3 + kPi / 6), r * 0.15f));
            element(canvas, face, unite(std::move(dots)), accent);
            break;
        }
        case PuckPattern::Zigzag: {
            std::vector<Vec2> pts;
            // Runs from -1.08 r to 1.08 r, so both ends leave the face. Testing for 0 rather than
            // 1 matters, as -3 % 2 is -1 in C++.
            for (int i = -4; i <= 4; ++i) pts.push_back(c + Vec2{i * r * 0.27f, (i % 2 == 0 ? -1.0f : 1.0f) * r * 0.22f});
            element(canvas, face, polyline(pts, r * 0.1f), accent);
            break;
        }
        case PuckPattern::Heart:
            element(canvas, face, grow(heartShape(c + Vec2{0, -r * 0.02f}, r * 1.05f), r * 0.02f), accent, 2);
            break;
        case PuckPattern::Bolt:
            element(canvas, face, grow(polygon({c + Vec2{r * 0.16f, -r * 0.72f}, c + Vec2{-r * 0.38f, r * 0.1f},
                c + Vec2{-r * 0.02f, r * 0.1f}, c + Vec2{-r * 0.16f, r * 0.72f}, c + Vec2{r * 0.38f, -r * 0.12f},
                c + Vec2{r * 0.02f, -r * 0.12f}}), r * 0.03f), accent, 2);
            break;
        case PuckPattern::Quarters:
            // Each square covers one whole quarter, and the other two keep the face colour. Edge 0
            // stops a dark border from spilling into them.
            element(canvas, face, roundedRect(c + Vec2{-r * 0.5f, -r * 0.5f}, {r * 0.5f, r * 0.5f}, 0), accent, 0);
            element(canvas, face, roundedRect(c + Vec2{r * 0.5f, r * 0.5f}, {r * 0.5f, r * 0.5f}, 0), accent, 0);
            element(canvas, face, outlineOf(circle(c, r * 0.32f), r * 0.07f), hex(0xffffff));
            element(canvas, face, circle(c, r * 0.2f), accent, 0);
            break;
        case PuckPattern::Ball: {
            const float w = r * 0.045f;
            // The side arcs are centred outside the face and come within 0.3 r of the middle.
            // Their ends lie beyond the edge, so the clip finishes the lines.
            canvas.fill(intersect(face, unite({capsule(c + Vec2{0, -r}, c + Vec2{0, r}, w),
                capsule(c + Vec2{-r, 0}, c + Vec2{r, 0}, w), arc(c + Vec2{-r * 1.25f, 0}, r * 0.95f, w, -1.2f, 1.2f),
                arc(c + Vec2{r * 1.25f, 0}, r * 0.95f, w, kPi - 1.2f, kPi + 1.2f)})), accent);
            break;
        }
        case PuckPattern::Swirl: {
            // The right half of the face gains the upper circle and loses the lower one, which
            // bends the dividing line into an S. The lower circle must be cut last. Each dot then
            // takes the colour of the opposite side.
            const Shape upper = subtract(unite(intersect(face, roundedRect(c + Vec2{r, 0}, {r, r}, 0)),
                                               circle(c + Vec2{0, -r * 0.5f}, r * 0.5f)),
                                         circle(c + Vec2{0, r * 0.5f}, r * 0.5f));
            element(canvas, face, upper, accent);
            element(canvas, face, circle(c + Vec2{0, -r * 0.5f}, r * 0.15f), look.face);
            element(canvas, face, circle(c + Vec2{0, r * 0.5f}, r * 0.15f), accent);
            break;
        }
        case PuckPattern::Sun: {
            std::vector<Shape> rays;
            for (int i = 0; i < 12; ++i) {
                const float a = i * kPi / 6;
                // A base spans 0.44 radians of the 0.52 between rays, leaving small gaps. It sits
                // at 0.4 r, under the disc of 0.42 r drawn next.
                rays.push_back(polygon({polar(c, r * 0.4f, a - 0.22f), polar(c, r * 0.95f, a), polar(c, r * 0.4f, a + 0.22f)}));
            }
            element(canvas, face, unite(std::move(rays)), accent);
            element(canvas, face, circle(c, r * 0.42f), lighter(look.face, 0.3f), 2);
            break;
        }
        case PuckPattern::Stars:
            element(canvas, face, grow(star(c, 5, r * 0.26f, r * 0.12f), 1), accent);
            for (int i = 0; i < 5; ++i) {
                const Vec2 at = polar(c, r * 0.64f, -kPi / 2 + i * 2 * kPi / 5);
                element(canvas, face, grow(star(at, 5, r * 0.19f, r * 0.085f), 0.8f), accent);
            }
            break;
        case PuckPattern::Gem: {
            const Vec2 top = c + Vec2{0, -r * 0.62f}, bottom = c + Vec2{0, r * 0.7f};
            const Vec2 left = c + Vec2{-r * 0.62f, -r * 0.12f}, right = c + Vec2{r * 0.62f, -r * 0.12f};
            element(canvas, face, polygon({top, right, bottom, left}), accent, 2);
            // Three facets are tinted over the accent shape and the upper left one keeps the plain
            // accent. They need no clip, since each corner is at most 0.7 r from the centre.
            canvas.fill(polygon({top, right, c + Vec2{0, -r * 0.12f}}), lighter(accent, 0.55f));
            canvas.fill(polygon({left, c + Vec2{0, -r * 0.12f}, bottom}), darker(accent, 0.2f));
            canvas.fill(polygon({right, bottom, c + Vec2{0, -r * 0.12f}}), darker(accent, 0.4f));
            break;
        }
        case PuckPattern::Nut: {
            std::vector<Shape> grooves;
            // Nine grooves, from 0.22 r to 0.94 r; the next step would be 1.03 r. The nut painted
            // later hides the inner ones.
            for (float ring = 0.22f; ring < 1.0f; ring += 0.09f) grooves.push_back(outlineOf(circle(c, ring * r), 0.5f));
            canvas.fill(intersect(face, unite(std::move(grooves))), withAlpha(hex(0x5a6472), 0.35f));
            std::vector<Vec2> hexagon;
            for (int i = 0; i < 6; ++i) hexagon.push_back(polar(c, r * 0.46f, i * kPi / 3));
            element(canvas, face, grow(polygon(hexagon), 2), accent, 2);
            canvas.fill(circle(c, r * 0.22f), radial(c, r * 0.22f, hex(0x3a414c), hex(0x59616d)));
            for (int i = 0; i < 4; ++i) element(canvas, face, circle(polar(c, r * 0.76f, kPi / 4 + i * kPi / 2), r * 0.09f), hex(0xe9eef3), 1.5f);
            break;
        }
        case PuckPattern::Rainbow: {
            static const std::array<std::uint32_t, 6> kColours{0xff3b3b, 0xff9a1f, 0xffe12a, 0x3fd45a, 0x2f8cff, 0x9a4dff};
            for (int i = 0; i < 6; ++i) {
                const float a = i * kPi / 3 - kPi / 2;
                // The wedges reach 2 r, so their straight outer sides stay outside the face and
                // the clip gives a round edge. Six of 60 degrees cover it fully, and the white hub
                // hides the point where they meet.
                canvas.fill(intersect(face, polygon({c, polar(c, r * 2, a), polar(c, r * 2, a + kPi / 6), polar(c, r * 2, a + kPi / 3)})),
                            hex(kColours[i]));
            }
            element(canvas, face, circle(c, r * 0.3f), hex(0xffffff), 2);
            break;
        }
        case PuckPattern::Wood:
            wood(canvas, c, r, face, look);
            break;
        case PuckPattern::Soccer:
            soccer(canvas, c, r, face, accent);
            break;
    }
}

}  // namespace assetgen
