/*
 * Holds the list of built-in puck looks and paints a look as a lit disc, then writes one sprite
 * for each entry. The painter works from the bottom up: shadow, rim, groove, face, pattern, then
 * shading and highlights over them. One light direction steers the shadow, gradients and
 * highlights, so they agree. An entry's position in the list sets its file number.
 */
#include <cstdio>

#include "art/puck.h"
#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// makeLogo() takes entry 1 by position, so a new look belongs at the end.
const std::vector<PuckLook>& puckLooks() {
    static const std::vector<PuckLook> looks = {
        {hex(0xd81e2c), hex(0xf23a3a), hex(0xffffff), PuckPattern::Ring},
        {hex(0x1d5fd6), hex(0x2f86ff), hex(0xffd23a), PuckPattern::Star},
        {hex(0x17a34a), hex(0x2fcf5f), hex(0xffffff), PuckPattern::Stripes},
        {hex(0x1f4fb8), hex(0xffffff), hex(0xff5a1f), PuckPattern::Target},
        {hex(0x6b2fc4), hex(0x8f4ff0), hex(0xffa3e6), PuckPattern::Dots},
        {hex(0x0d9fb8), hex(0x29d0e6), hex(0xffffff), PuckPattern::Zigzag},
        {hex(0xe03c8c), hex(0xff7ab8), hex(0xe0162e), PuckPattern::Heart},
        {hex(0xd4a017), hex(0x2a2a36), hex(0xffcc22), PuckPattern::Bolt},
        {hex(0xc81a1a), hex(0xffffff), hex(0xe82424), PuckPattern::Quarters},
        {hex(0x3a1f12), hex(0xf07a22), hex(0x2b160c), PuckPattern::Ball},
        {hex(0x0f7c74), hex(0x17b3a6), hex(0xf6fff9), PuckPattern::Swirl},
        {hex(0xf08a00), hex(0xffd21f), hex(0xff8a00), PuckPattern::Sun},
        {hex(0x1b2a6b), hex(0x2a3f9e), hex(0xffffff), PuckPattern::Stars},
        {hex(0xb0178c), hex(0xe23bb8), hex(0x5ff3ff), PuckPattern::Gem},
        {hex(0x7b8796), hex(0xc9d2dc), hex(0x8a96a6), PuckPattern::Nut},
        {hex(0x3b3f58), hex(0xffffff), hex(0xffffff), PuckPattern::Rainbow},
        {hex(0x6b3a1c), hex(0xc07a3e), hex(0x8a4e24), PuckPattern::Wood},
        {hex(0x22252e), hex(0xf4f4f4), hex(0x23252d), PuckPattern::Soccer},
    };
    return looks;
}

void paintPuck(Canvas& canvas, Vec2 c, float r, const PuckLook& look) {
    // Points to the upper left and has length 1 (0.36 + 0.64), so multiplying it by a radius lands
    // exactly on that circle.
    const Vec2 lightDir{-0.6f, -0.8f};
    softShadow(canvas, circle(c, r * 0.97f), {r * 0.04f, r * 0.09f}, r * 0.16f, 0.42f);
    canvas.fill(circle(c, r), darker(look.rim, 0.55f));
    // Drawn 1.5 smaller than the dark disc below, which leaves that disc showing as a thin
    // outline.
    canvas.fill(circle(c, r - 1.5f), linear(c + lightDir * r, c - lightDir * r,
        {{0, lighter(look.rim, 0.45f)}, {0.5f, look.rim}, {1, darker(look.rim, 0.35f)}}));

    // The face sits a little below the rim: a dark groove, then a shaded disc.
    const float faceR = r * 0.76f;
    const Shape face = circle(c, faceR);
    // Extends 0.035 r past the face. For r = 54 the face is about 41 and the groove shows as a
    // ring just under 2 wide.
    canvas.fill(circle(c, faceR + r * 0.035f), withAlpha(darker(look.rim, 0.6f), 0.85f));
    canvas.fill(face, radial(c + lightDir * (faceR * 0.35f), faceR * 1.35f,
        {{0, lighter(look.face, 0.22f)}, {0.55f, look.face}, {1, darker(look.face, 0.25f)}}));
    // Goes before the shadow and highlights, so they shade the pattern as well as the face.
    paintPuckPattern(canvas, c, faceR, look);
    // The rim casts a thin shadow onto the face on the lit side.
    canvas.fill(subtract(face, moved(face, lightDir * (-r * 0.06f))), withAlpha(kBlack, 0.28f),
                {.softness = r * 0.05f, .blend = Blend::Atop});

    // Highlights: a bright crescent on the rim and a broad soft sheen over the face.
    const Shape rimBand = subtract(circle(c, r - 2.5f), circle(c, faceR + r * 0.06f));
    // The circle is shifted towards the light. For r = 54 it reaches only 37.8 on the far side,
    // short of the band's inner edge at 44.3, so the highlight becomes a crescent on the lit side.
    canvas.fill(intersect(rimBand, circle(c + lightDir * (r * 0.25f), r * 0.95f)),
                linear(c + lightDir * r, c, withAlpha(kWhite, 0.55f), withAlpha(kWhite, 0)));
    // The gradient reaches zero just past the face's centre, so the sheen has no visible lower
    // edge.
    canvas.fill(intersect(face, ellipse(c + lightDir * (faceR * 0.45f), {faceR * 0.85f, faceR * 0.6f})),
                linear(c + lightDir * faceR, c + lightDir * (-faceR * 0.1f), withAlpha(kWhite, 0.42f),
                       withAlpha(kWhite, 0)), {.softness = 3});
    // Turned about its own centre, so the small glint tilts without moving.
    canvas.fill(rotated(ellipse(c + Vec2{-r * 0.47f, -r * 0.5f}, {r * 0.13f, r * 0.07f}), c + Vec2{-r * 0.47f, -r * 0.5f},
                        -0.75f), withAlpha(kWhite, 0.85f), {.softness = 2.5f});
}

void makePucks(AssetWriter& out) {
    // Read by the same index as puckLooks() with no bounds check, so it needs one entry per look,
    // in the same order.
    static const char* kNames[] = {"red with a white ring", "blue with a yellow star", "green with white racing stripes",
        "white target with orange and blue rings", "purple with pink polka dots", "cyan with a white zigzag", "pink with a red heart",
        "black and gold with a lightning bolt", "red and white quarters", "orange basketball",
        "teal with a white swirl", "yellow sun with rays", "navy with five white stars", "magenta with a cyan gem",
        "brushed steel with a hex nut", "rainbow slices", "wooden with grain rings", "black and white football"};
    const auto& looks = puckLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        Canvas canvas(128, 128);
        paintPuck(canvas, {64, 64}, 54, looks[i]);
        char name[64];
        // Pads the index to two digits, so entry 7 becomes puck_07.png. The description uses the
        // plain number.
        std::snprintf(name, sizeof name, "sprites/pucks/puck_%02zu.png", i);
        out.picture(name, canvas, std::string("Puck look ") + std::to_string(i) + ": " + kNames[i] + ".");
    }
}

}  // namespace assetgen
