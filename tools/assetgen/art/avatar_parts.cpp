/*
 * Paints the layers the avatars have in common: a shaded disc with rays, a pale ring, and eyes,
 * mouths, cheeks and shoulders to go between them. Each call paints over what is already on the
 * canvas, so callers work from back to front. The disc from avatarClip() bounds the backdrop, the
 * ring's inner edge and the shoulders, which keeps the three flush with each other.
 */
#include "art/avatar_parts.h"

#include "art/style.h"

namespace assetgen {

Shape avatarClip() { return circle(kAvatarCentre, kAvatarInner); }

void avatarBackdrop(Canvas& canvas, Color background) {
    softShadow(canvas, circle(kAvatarCentre, 61), {0, 2}, 5, 0.4f);
    canvas.fill(avatarClip(), radial(kAvatarCentre + Vec2{0, -18}, 80,
                                     {{0, lighter(background, 0.35f)}, {0.6f, background}, {1, darker(background, 0.3f)}}));
    // Soft rays behind the character.
    for (int i = 0; i < 12; i += 2) {
        // Stepping i by 2 fills every other 30 degree sector, six in all. The rays reach 90, well
        // past the disc's 55, so the clip hides their straight outer edges.
        const float a = i * kPi / 6;
        canvas.fill(intersect(avatarClip(), polygon({kAvatarCentre, polar(kAvatarCentre, 90, a), polar(kAvatarCentre, 90, a + kPi / 6)})),
                    withAlpha(kWhite, 0.08f));
    }
}

void avatarRing(Canvas& canvas) {
    const Shape ring = subtract(circle(kAvatarCentre, 61), avatarClip());
    canvas.fill(ring, hex(0x1d1b33));
    canvas.fill(subtract(circle(kAvatarCentre, 59.5f), avatarClip()),
                vertical(4, 124, hex(0xffffff), hex(0xc9d3e6)));
    canvas.fill(outlineOf(avatarClip(), 1), hex(0x1d1b33));
    canvas.fill(intersect(ring, ellipse(kAvatarCentre + Vec2{0, -40}, {50, 22})), withAlpha(kWhite, 0.6f));
}

void eye(Canvas& canvas, Vec2 c, Vec2 radii, float lookX) {
    canvas.fill(grow(ellipse(c, radii), 1.8f), hex(0x2a1a1a));
    canvas.fill(ellipse(c, radii), vertical(c.y - radii.y, c.y + radii.y, hex(0xffffff), hex(0xdfe6ee)));
    // lookX is a share of the eye's width: 0.3 with a radius of 6 moves the pupil 1.8 to the
    // right. The pupil is not clipped to the white, so in an eye taller than wide a lookX above
    // 0.38 pushes it over the edge.
    const Vec2 pupil = c + Vec2{radii.x * lookX, radii.y * 0.15f};
    const float pr = std::min(radii.x, radii.y) * 0.62f;
    canvas.fill(circle(pupil, pr), radial(pupil, pr, hex(0x3b2a2a), hex(0x120a0a)));
    canvas.fill(circle(pupil + Vec2{-pr * 0.35f, -pr * 0.4f}, pr * 0.38f), kWhite);
}

void smile(Canvas& canvas, Vec2 c, float width, Color color) {
    canvas.fill(arc(c + Vec2{0, -width * 0.55f}, width, 1.9f, kPi * 0.25f, kPi * 0.75f), color);
}

void openSmile(Canvas& canvas, Vec2 c, float width) {
    // The rectangle's top edge lies at c.y, so only the lower half of the ellipse is left as the
    // mouth.
    const Shape mouth = intersect(ellipse(c, {width, width * 0.8f}), roundedRect(c + Vec2{0, width}, {width * 2, width}, 0));
    canvas.fill(grow(mouth, 1.8f), hex(0x4a1c14));
    canvas.fill(mouth, hex(0x7a2020));
    canvas.fill(intersect(mouth, circle(c + Vec2{0, width * 1.05f}, width * 0.55f)), hex(0xff7b8a));
    canvas.fill(intersect(mouth, roundedRect(c + Vec2{0, width * 0.08f}, {width, width * 0.16f}, 0)), kWhite);
}

void cheeks(Canvas& canvas, Vec2 left, Vec2 right, float radius) {
    for (Vec2 at : {left, right}) canvas.fill(ellipse(at, {radius, radius * 0.65f}), withAlpha(hex(0xff6a7a), 0.45f), {.softness = 4});
}

void shoulders(Canvas& canvas, Color shirt, float top) {
    // With top = 92 the body runs from 92 to 172, which puts its lower rounded corners far outside
    // the disc.
    const Shape body = intersect(avatarClip(), roundedRect({64, top + 40}, {40, 40}, 26));
    canvas.fill(intersect(avatarClip(), grow(body, 2.5f)), darker(shirt, 0.6f));
    canvas.fill(body, vertical(top, 128, lighter(shirt, 0.15f), darker(shirt, 0.2f)));
}

}  // namespace assetgen
