/*
 * Draws the white 96x96 control glyphs and writes them out as PNG pictures. A glyph starts as a
 * Shape, put together from simple forms at fixed pixel positions with y growing downwards. It is
 * then painted on a fresh canvas in the shared look, and the "off" variants get a red mark painted
 * over that. makeControlIcons pairs the results with their paths and descriptions, and makeIcons
 * runs it before the reward icons. No state is kept here between pictures.
 */
#include "art/icons.h"
#include "art/sets.h"

namespace assetgen {

namespace {

Shape mutedSpeaker() { return grow(polygon({{16, 38}, {29, 38}, {46, 23}, {46, 73}, {29, 58}, {16, 58}}), 2); }

Shape speaker() {
    return unite({mutedSpeaker(), arc({46, 48}, 13, 3.5f, -kPi / 4, kPi / 4), arc({46, 48}, 25, 3.5f, -kPi / 4, kPi / 4)});
}

// `size` is the reach from the centre along each axis, not the full width: 20 around (48, 48)
// gives strokes running from 28 to 68, before halfWidth is added.
Shape cross(Vec2 c, float size, float halfWidth) {
    return unite(capsule(c + Vec2{-size, -size}, c + Vec2{size, size}, halfWidth),
                 capsule(c + Vec2{-size, size}, c + Vec2{size, -size}, halfWidth));
}

Shape musicNote() {
    const Shape heads = unite(rotated(ellipse({31, 68}, {10, 7.5f}), {31, 68}, -0.4f),
                              rotated(ellipse({67, 60}, {10, 7.5f}), {67, 60}, -0.4f));
    const Shape stems = unite(capsule({39, 66}, {39, 26}, 3), capsule({75, 58}, {75, 18}, 3));
    return unite({heads, stems, polygon({{36, 22}, {78, 12}, {78, 24}, {36, 34}})});
}

Shape slash() { return capsule({20, 20}, {76, 76}, 5); }

Shape house() {
    const Shape roof = grow(polygon({{48, 14}, {84, 46}, {12, 46}}), 3);
    const Shape body = roundedRect({48, 60}, {24, 22}, 3);
    const Shape chimney = roundedRect({70, 26}, {5, 10}, 1);
    // The door is cut last, from the united house, and ends at y 82 just as the walls do, so it is
    // open at the bottom.
    return subtract(unite({roof, body, chimney}), roundedRect({48, 70}, {7, 12}, 3));
}

// The bounding box is centred on x 54, but the centroid is at (34 + 74 + 34) / 3 = 47.3, so the
// triangle's weight sits near the icon's centre.
Shape playTriangle() { return grow(polygon({{34, 24}, {74, 48}, {34, 72}}), 5); }

Shape retryArrow() {
    const Vec2 c{48, 50};
    // The arc runs clockwise from 0.6 rad past the top to 0.35 rad short of it, leaving a gap of
    // 0.95 rad (about 54 degrees) for the head. The head is built from the tangent and normal at
    // `end`, so it turns along when `end` changes.
    const float r = 24, end = -kPi / 2 + 2 * kPi - 0.35f;
    const Vec2 tip = polar(c, r, end), tangent{-std::sin(end), std::cos(end)}, normal{std::cos(end), std::sin(end)};
    const Shape head = grow(polygon({tip + tangent * 12, tip + normal * 12 - tangent * 2, tip - normal * 12 - tangent * 2}), 1.5f);
    return unite(arc(c, r, 6.5f, -kPi / 2 + 0.6f, end), head);
}

Shape gear() {
    std::vector<Shape> teeth{circle(kIconCentre, 26)};
    // A tooth spans radius 21 to 39, so its foot sinks 5 into the disc of radius 26 and joins it
    // without a seam.
    for (int i = 0; i < 8; ++i)
        teeth.push_back(rotated(roundedRect(kIconCentre + Vec2{0, -30}, {7, 9}, 2.5f), kIconCentre, i * kPi / 4));
    return subtract(unite(std::move(teeth)), circle(kIconCentre, 10));
}

Shape grid() {
    std::vector<Shape> tiles;
    for (float x : {32.0f, 64.0f})
        for (float y : {32.0f, 64.0f}) tiles.push_back(roundedRect({x, y}, {12, 12}, 4));
    return unite(std::move(tiles));
}

Shape exitDoor() {
    const Shape frame = subtract(roundedRect({36, 48}, {20, 30}, 4), roundedRect({36, 48}, {12, 22}, 2));
    const Shape opening = roundedRect({56, 48}, {6, 22}, 0);
    const Shape arrow = unite(capsule({42, 48}, {70, 48}, 5), grow(polygon({{86, 48}, {68, 34}, {68, 62}}), 2));
    // The doorway is cut before the arrow is added, because the arrow's shaft runs from x 42 to
    // 70, straight through the cut at 50 to 62.
    return unite(subtract(frame, opening), arrow);
}

Shape rightArrow() {
    return grow(unite(roundedRect({38, 48}, {20, 9}, 0), polygon({{80, 48}, {52, 20}, {52, 76}})), 3);
}

Shape shareNodes() {
    const Vec2 a{28, 48}, b{68, 24}, c{68, 72};
    return unite({capsule(a, b, 4), capsule(a, c, 4), circle(a, 12), circle(b, 12), circle(c, 12)});
}

// A globe: its rim, the equator, two parallels and the meridians as arcs.
Shape globe() {
    const Vec2 c = kIconCentre;
    const Shape ball = circle(c, 30);
    const Shape lines = unite({outlineOf(circle(c, 30), 3.5f), capsule(c + Vec2{-30, 0}, c + Vec2{30, 0}, 3),
                               capsule(c + Vec2{-25, -15}, c + Vec2{25, -15}, 2.5f), capsule(c + Vec2{-25, 15}, c + Vec2{25, 15}, 2.5f),
                               capsule(c + Vec2{0, -30}, c + Vec2{0, 30}, 3), outlineOf(ellipse(c, {14, 30}), 2.5f)});
    return intersect(grow(ball, 3.5f), lines);
}

Canvas glyph(const Shape& shape) {
    Canvas canvas(kIconSize, kIconSize);
    sticker(canvas, shape, glyphLook());
    return canvas;
}

Canvas glyphWithOff(const Shape& shape, const Shape& mark) {
    Canvas canvas = glyph(shape);
    sticker(canvas, mark, offLook());
    return canvas;
}

}  // namespace

void makeControlIcons(AssetWriter& out) {
    out.picture("sprites/icons/sound_on.png", glyph(speaker()), "Sound effects on: speaker with sound waves.");
    out.picture("sprites/icons/sound_off.png", glyphWithOff(mutedSpeaker(), cross({68, 48}, 10, 4.5f)),
                "Sound effects off: speaker with a red cross.");
    out.picture("sprites/icons/music_on.png", glyph(musicNote()), "Music on: pair of musical notes.");
    out.picture("sprites/icons/music_off.png", glyphWithOff(musicNote(), slash()), "Music off: notes with a red slash.");
    out.picture("sprites/icons/home.png", glyph(house()), "Home: house with a chimney and a door.");
    out.picture("sprites/icons/play.png", glyph(playTriangle()), "Play: rounded triangle.");
    out.picture("sprites/icons/retry.png", glyph(retryArrow()), "Retry: circular arrow.");
    out.picture("sprites/icons/settings.png", glyph(gear()), "Settings: gear wheel.");
    out.picture("sprites/icons/more.png", glyph(grid()), "More games: grid of four tiles.");
    out.picture("sprites/icons/exit.png", glyph(exitDoor()), "Exit: door frame with an arrow leaving it.");
    out.picture("sprites/icons/arrow_right.png", glyph(rightArrow()), "Arrow pointing right.");
    // Mirroring about x 48, the icon's middle, moves the tip from x 80 to 16 and keeps the two
    // arrows matched.
    out.picture("sprites/icons/arrow_left.png", glyph(mirroredX(rightArrow(), 48)), "Arrow pointing left.");
    out.picture("sprites/icons/close.png", glyph(cross(kIconCentre, 20, 8)), "Close: bold cross.");
    out.picture("sprites/icons/language.png", glyph(globe()), "Language: globe with its parallels and meridians.");
    out.picture("sprites/icons/share.png", glyph(shareNodes()), "Share: three linked dots.");
}

void makeIcons(AssetWriter& out) {
    makeControlIcons(out);
    makeRewardIcons(out);
}

}  // namespace assetgen
