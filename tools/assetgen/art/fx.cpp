/*
 * Paints three small effect pictures and hands them to the AssetWriter. The spark and confetti are
 * kept white or pale grey so that a tint can colour them, while the twinkle carries its own warm
 * colour.
 */
#include "art/emblems.h"
#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

namespace {

Canvas spark() {
    Canvas canvas(64, 64);
    const Vec2 c = canvas.centre();
    // A bell-shaped falloff reads as light rather than as a disc.
    canvas.fill(circle(c, 31), [c](Vec2 p) {
        // t runs from 0 in the middle to 1 at the rim. Alpha goes from 1 through about 0.15 at t =
        // 0.5 to 0, so the circle's edge cannot be seen.
        const float t = length(p - c) / 31;
        return withAlpha(kWhite, (1 - t) * (1 - t) * (0.55f + 0.45f * std::exp(-t * t * 10)));
    });
    return canvas;
}

Canvas confetti() {
    Canvas canvas(32, 32);
    const Vec2 c = canvas.centre();
    const Shape piece = rotated(roundedRect(c, {11, 6}, 2), c, 0.35f);
    canvas.fill(piece, linear(c + Vec2{-8, -8}, c + Vec2{8, 8}, hex(0xffffff), hex(0xbfc4cc)));
    // Turning the highlight about c, not its own centre, keeps it lined up with the strip's upper
    // edge.
    canvas.fill(rotated(roundedRect(c + Vec2{0, -2.5f}, {9, 1.2f}, 1), c, 0.35f), withAlpha(kWhite, 0.9f));
    return canvas;
}

Canvas twinkle() {
    Canvas canvas(128, 128);
    paintSparkle(canvas, canvas.centre(), 60, hex(0xffe9a0));
    return canvas;
}

}  // namespace

void makeEffects(AssetWriter& out) {
    out.picture("sprites/fx/spark.png", spark(), "Soft white glow, for sparks and flashes (tint freely).");
    out.picture("sprites/fx/confetti.png", confetti(), "White confetti strip with light shading, for tinting.");
    out.picture("sprites/fx/star_twinkle.png", twinkle(), "Four-pointed twinkling sparkle with a warm glow.");
}

}  // namespace assetgen
