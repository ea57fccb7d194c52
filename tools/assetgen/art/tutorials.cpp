/*
 * Draws two tutorial scenes on the same small table: pulling a puck back and aiming it. Both
 * scenes start with the backdrop and wall, then add paths, pegs, band, puck and hand from back to
 * front. Shared positions for the wall's gap, the pegs and the pulled puck keep the two pictures
 * aligned, so moving one of these affects both scenes.
 */
#include "art/puck.h"
#include "art/sets.h"
#include "art/style.h"
#include "art/table_surfaces.h"

namespace assetgen {

namespace {

// The gap is 70 pixels wide around x 240, the middle of the 480 pixel picture. A puck of radius 26
// passes through its centre with 9 pixels to spare on each side.
constexpr float kWallY = 74, kGapLeft = 205, kGapRight = 275;
const Vec2 kAnchorLeft{110, 190}, kAnchorRight{370, 190};
const Vec2 kPulledPuck{240, 226};
constexpr float kPuckRadius = 26;

void tableBackdrop(Canvas& canvas) {
    const Shape outer = roundedRect(canvas.centre(), {238, 158}, 26);
    const Shape felt = roundedRect(canvas.centre(), {224, 144}, 16);
    // The wood paint gets the full picture size, 480 x 320, since it picks the grain's direction
    // from the nearest picture edge.
    canvas.fill(outer, frameWood(hex(0x8a4b22), 480, 320));
    canvas.fill(outlineOf(outer, 1.5f), hex(0x3a1a08));
    canvas.fill(grow(felt, 3), hex(0x3a1a08));
    canvas.fill(felt, feltSurface(hex(0x1f8a4c)));
    // The shape's value is negative inside, so adding it shrinks the shade with depth: 0.4 at the
    // edge, 0.1 at 6 pixels and zero from 12 on.
    canvas.fill(felt, [&felt](Vec2 p) { return withAlpha(kBlack, 0.4f * std::pow(clamp01(1 + felt(p) / 12), 2.0f)); });
}

void centreWall(Canvas& canvas) {
    // The outer ends at 16 and 464 match the sides of the felt, 224 pixels either way from the
    // centre. Both beams come out 189 pixels long, so the wall is symmetric.
    for (auto [from, to] : {std::pair{16.0f, kGapLeft}, std::pair{kGapRight, 464.0f}}) {
        const Shape beam = roundedRect({(from + to) / 2, kWallY}, {(to - from) / 2, 9}, 3);
        softShadow(canvas, beam, {0, 4}, 6, 0.45f);
        canvas.fill(grow(beam, 1.5f), hex(0x2b1406));
        canvas.fill(beam, vertical(kWallY - 9, kWallY + 9, hex(0xd08a4a), hex(0x7a3e16)));
        canvas.fill(roundedRect({(from + to) / 2, kWallY - 5}, {(to - from) / 2 - 3, 1.5f}, 1), withAlpha(kWhite, 0.35f));
    }
}

void anchorPeg(Canvas& canvas, Vec2 at) {
    softShadow(canvas, circle(at, 10), {0, 2}, 4, 0.5f);
    canvas.fill(circle(at, 11), hex(0x2b2f3a));
    canvas.fill(circle(at, 9.5f), linear(at + Vec2{-7, -7}, at + Vec2{7, 7}, hex(0xf3f6fa), hex(0x6c7786)));
    canvas.fill(circle(at, 5.5f), linear(at + Vec2{-4, -4}, at + Vec2{4, 4}, hex(0xff5a4a), hex(0xa0151a)));
}

// The band runs from each peg round the back of the puck it holds.
void band(Canvas& canvas, Vec2 holder) {
    // For the pulled puck at (240, 226) the lower corners are (220.5, 246.8) and (259.5, 246.8).
    // They lie just outside the puck's radius, but the stretch between them passes under it, so
    // the puck has to be painted after the band.
    const Shape strap = polyline({kAnchorLeft, holder + Vec2{-kPuckRadius * 0.75f, kPuckRadius * 0.8f},
                                  holder + Vec2{kPuckRadius * 0.75f, kPuckRadius * 0.8f}, kAnchorRight}, 4);
    softShadow(canvas, strap, {0, 3}, 4, 0.4f);
    canvas.fill(grow(strap, 1.5f), hex(0x4a0a10));
    canvas.fill(strap, vertical(170, 270, hex(0xff8a3a), hex(0xd8342a)));
}

// The direction is scaled to length 1, so just its heading counts, but it must not be zero. With
// tip (180, 240), direction (0, 1) and size 16, the back corners are (168.8, 224) and (191.2,
// 224), before the growth rounds them.
Shape arrowHead(Vec2 tip, Vec2 direction, float size) {
    const Vec2 d = direction * (1 / length(direction));
    const Vec2 n{-d.y, d.x};
    return grow(polygon({tip, tip - d * size + n * (size * 0.7f), tip - d * size - n * (size * 0.7f)}), 1.5f);
}

void dottedPath(Canvas& canvas, Vec2 from, Vec2 to, float opacity) {
    const Vec2 step = to - from;
    // Rounding down stretches the spacing to fit whole dots. A path of 126 pixels gets 7 dots 18
    // apart; the last one is 18 short of the end, where the back of the arrowhead sits. Below 17
    // pixels there are no dots, just the head, and the two ends must differ.
    const int dots = static_cast<int>(length(step) / 17);
    for (int i = 0; i < dots; ++i) {
        const Vec2 at = from + step * (static_cast<float>(i) / dots);
        canvas.fill(circle(at, 6), withAlpha(hex(0x0c3a1e), 0.5f * opacity));
        canvas.fill(circle(at, 4.5f), withAlpha(kWhite, opacity));
    }
    const Shape head = arrowHead(to, step, 18);
    canvas.fill(grow(head, 2), withAlpha(hex(0x0c3a1e), 0.5f * opacity));
    canvas.fill(head, withAlpha(kWhite, opacity));
}

// A white cartoon glove pointing along `angle` (0 = up) with its fingertip at `tip`.
void hand(Canvas& canvas, Vec2 tip, float angle, float k) {
    // Maps glove coordinates, with the fingertip at the origin and y running towards the wrist, to
    // the canvas. The finger starts 7 units down with radius 7, so its rounded end touches the tip
    // exactly.
    auto at = [&](float x, float y) { return tip + rotate(Vec2{x * k, y * k}, angle); };
    const Shape finger = capsule(at(0, 7), at(0, 36), 7 * k);
    // Mapping the centre moves the palm but doesn't turn it, so the rectangle is also rotated
    // about that centre. The cuff needs the same.
    const Shape palm = rotated(roundedRect(at(11, 52), {18 * k, 17 * k}, 8 * k), at(11, 52), angle);
    const Shape knuckles = unite({capsule(at(10, 37), at(24, 38), 6.5f * k), capsule(at(12, 48), at(28, 48), 6.5f * k),
                                  capsule(at(12, 59), at(26, 59), 6 * k)});
    const Shape thumb = capsule(at(-5, 55), at(-15, 42), 6.5f * k);
    const Shape cuff = rotated(roundedRect(at(11, 76), {17 * k, 7 * k}, 3 * k), at(11, 76), angle);
    const Shape glove = unite({finger, palm, knuckles, thumb});
    // One shadow for glove and cuff together. The stickers below have shadow opacity 0, otherwise
    // the glove would cast a second shadow on the cuff.
    softShadow(canvas, unite(glove, cuff), {4, 6}, 8, 0.35f);
    sticker(canvas, cuff, {hex(0x5ab0ff), hex(0x1f5fd6), hex(0x1c2a55), 3, 0, 0.3f});
    sticker(canvas, glove, {hex(0xffffff), hex(0xdfe6f0), hex(0x1c2a55), 3, 0, 0});
    // The creases lie midway between the knuckles, which sit near y 37, 48 and 59.
    for (float y : {43.0f, 54.0f}) canvas.fill(capsule(at(16, y), at(28, y), 1.1f * k), withAlpha(hex(0x1c2a55), 0.7f));
}

// A curved arrow along a circle with a head at each end: "turn either way".
void curvedDoubleArrow(Canvas& canvas, Vec2 centre, float radius, float from, float to) {
    // The shaft stops 0.18 radians short at both ends, 9 pixels at radius 50, so it ends inside
    // the heads of length 16 and doesn't blunt their tips.
    const Shape shaft = arc(centre, radius, 4, from + 0.18f, to - 0.18f);
    // The first head follows the tangent of growing angle; the second uses the opposite tangent,
    // so the two point away from each other.
    const Shape heads = unite(arrowHead(polar(centre, radius, to), {-std::sin(to), std::cos(to)}, 16),
                              arrowHead(polar(centre, radius, from), {std::sin(from), -std::cos(from)}, 16));
    sticker(canvas, unite(shaft, heads), {hex(0xffe75a), hex(0xff9d00), hex(0x5a3000), 3, 0.3f, 0.3f});
}

Canvas pullTutorial() {
    Canvas canvas(480, 320);
    tableBackdrop(canvas);
    centreWall(canvas);
    dottedPath(canvas, {240, 150}, {240, 24}, 0.95f);
    const PuckLook& look = puckLooks()[0];
    // The puck's starting position is painted on its own canvas and blended in as one picture.
    // Fading its layers one by one would let the lower ones show through.
    Canvas ghost(480, 320);
    paintPuck(ghost, {240, 182}, kPuckRadius, look);
    canvas.draw(ghost, 0, 0, 0.3f);
    for (Vec2 peg : {kAnchorLeft, kAnchorRight}) anchorPeg(canvas, peg);
    band(canvas, kPulledPuck);
    paintPuck(canvas, kPulledPuck, kPuckRadius, look);
    const Shape down = unite(capsule({180, 180}, {180, 222}, 4), arrowHead({180, 240}, {0, 1}, 16));
    sticker(canvas, down, {hex(0xffe75a), hex(0xff9d00), hex(0x5a3000), 3, 0.3f, 0.3f});
    hand(canvas, kPulledPuck + Vec2{6, 4}, -0.35f, 0.95f);
    return canvas;
}

Canvas aimTutorial() {
    Canvas canvas(480, 320);
    tableBackdrop(canvas);
    centreWall(canvas);
    // The two paths mirror each other about x 240. At the wall's height, y 74, they cross at about
    // x 208 and 272, just inside the gap from 205 to 275, so changing an end point can run a path
    // into the wall. The lower opacity marks the second as the alternative.
    dottedPath(canvas, {232, 176}, {196, 24}, 0.95f);
    dottedPath(canvas, {248, 176}, {284, 24}, 0.4f);
    for (Vec2 peg : {kAnchorLeft, kAnchorRight}) anchorPeg(canvas, peg);
    band(canvas, kPulledPuck);
    // Seven pixels larger than the puck, so the ring stays visible after the puck is painted over
    // its middle.
    const Shape marker = outlineOf(circle(kPulledPuck, kPuckRadius + 7), 2.5f);
    glow(canvas, marker, hex(0x3cff7a), 8, 0.9f);
    canvas.fill(marker, hex(0xa8ffc4));
    paintPuck(canvas, kPulledPuck, kPuckRadius, puckLooks()[0]);
    curvedDoubleArrow(canvas, kPulledPuck, 50, kPi * 1.12f, kPi * 1.88f);
    hand(canvas, kPulledPuck + Vec2{6, 4}, -0.35f, 0.95f);
    return canvas;
}

}  // namespace

void makeTutorials(AssetWriter& out) {
    out.picture("sprites/tutorial/tutorial_0.png", pullTutorial(),
                "Tutorial, pulling: a gloved hand drags a puck back against the band; dotted arrow through the wall's gap.");
    out.picture("sprites/tutorial/tutorial_1.png", aimTutorial(),
                "Tutorial, aiming: curved arrows show the pulled puck turning sideways; two aim paths through the gap.");
}

}  // namespace assetgen
