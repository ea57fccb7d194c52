/*
 * Draws eight characters, each on its own 128x128 canvas, and hands them to the AssetWriter as
 * numbered pictures. A character function starts with the backdrop and then paints from back to
 * front, so the order of its calls decides what hides what. makeAvatars() runs each function from
 * a table and adds the ring afterwards, which covers parts that spill a little over the disc's
 * edge. A character's place in the table gives its file number, so reordering the table renames
 * the pictures.
 */
#include <functional>

#include "art/avatar_parts.h"
#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

namespace {

// The head sits 4 above the badge's centre to leave room for the shoulders. Most facial features
// use plain coordinates and do not follow kHead, so moving it means moving them as well.
const Vec2 kHead{64, 60};
const Color kInk = hex(0x2a1a1a);

void boy(Canvas& c) {
    const Color skin = hex(0xffc99a), hair = hex(0x6b3b1c);
    avatarBackdrop(c, hex(0x3aa0ff));
    shoulders(c, hex(0xff5a3c));
    for (float x : {34.0f, 94.0f}) shadedPart(c, circle({x, 62}, 7), skin);
    shadedPart(c, circle(kHead, 30), skin);
    // The rectangle ends at y = 22 + 26 = 48, so the cap is the part of the circle above the
    // brows. Its radius is 2 more than the head's, which lets the hair stand proud of the skin.
    const Shape cap = intersect(circle(kHead + Vec2{0, -2}, 32), roundedRect({64, 22}, {40, 26}, 0));
    const Shape spikes = polygon({{33, 50}, {38, 30}, {47, 40}, {53, 22}, {62, 36}, {70, 21}, {78, 36}, {88, 27}, {95, 50}, {64, 44}});
    shadedPart(c, unite(cap, spikes), hair);
    for (float x : {52.0f, 76.0f}) {
        eye(c, {x, 63}, {6, 7.5f});
        c.fill(capsule({x - 6, 52}, {x + 5, 51}, 2), hair);
    }
    cheeks(c, {45, 73}, {83, 73}, 6);
    openSmile(c, {64, 76}, 9);
}

void girl(Canvas& c) {
    const Color skin = hex(0xffd6b5), hair = hex(0xe0642c);
    avatarBackdrop(c, hex(0xff6fae));
    // The back hair goes down before the shoulders and head so that it lies behind both; the
    // fringe has to wait until the head is painted.
    shadedPart(c, unite(circle(kHead + Vec2{0, 2}, 36), roundedRect({64, 84}, {35, 18}, 12)), hair);
    for (float x : {27.0f, 101.0f}) shadedPart(c, circle({x, 74}, 12), hair);
    shoulders(c, hex(0x8a4de0), 96);
    shadedPart(c, circle(kHead, 29), skin);
    // Clipping the three tufts to a circle 2 wider than the head lets the fringe follow the skull
    // and cover the head's edge without sticking out.
    const Shape fringe = intersect(circle(kHead, 31), unite({ellipse({47, 40}, {17, 11}), ellipse({71, 36}, {19, 10}),
                                                              ellipse({90, 52}, {6, 15})}));
    shadedPart(c, fringe, hair, 2);
    const Vec2 bow{88, 34};
    shadedPart(c, unite(polygon({bow, bow + Vec2{-13, -9}, bow + Vec2{-13, 9}}), polygon({bow, bow + Vec2{13, -9}, bow + Vec2{13, 9}})),
               hex(0xff3f8f), 2);
    shadedPart(c, circle(bow, 4), hex(0xff7ab8), 2);
    for (float x : {52.0f, 76.0f}) {
        eye(c, {x, 63}, {6, 8});
        // The sign turns the lash outwards: the eye at x = 52 gets -1, so its lash runs from x =
        // 47 to 43 while rising from y = 57 to 54.
        const float side = x < 64 ? -1.0f : 1.0f;
        c.fill(capsule({x + side * 5, 57}, {x + side * 9, 54}, 1.3f), kInk);
    }
    cheeks(c, {45, 73}, {83, 73}, 6);
    smile(c, {64, 77}, 8);
}

void robot(Canvas& c) {
    const Color metal = hex(0xc8d2de);
    avatarBackdrop(c, hex(0x1fbfa8));
    shoulders(c, hex(0x7d8a9c));
    shadedPart(c, roundedRect({64, 90}, {10, 8}, 2), hex(0x5b6676));
    shadedPart(c, capsule({64, 36}, {64, 20}, 2), hex(0x8a96a6), 1.5f);
    // The glow comes before the bulb, so the bulb's own colours cover its middle and only the halo
    // shows.
    glow(c, circle({64, 18}, 5), hex(0xff5050), 8, 0.7f);
    shadedPart(c, circle({64, 18}, 5), hex(0xff4444), 2);
    for (float x : {33.0f, 95.0f}) shadedPart(c, roundedRect({x, 62}, {5, 10}, 3), hex(0x8a96a6));
    shadedPart(c, roundedRect(kHead + Vec2{0, 2}, {30, 26}, 10), metal);
    const Shape screen = roundedRect({64, 61}, {22, 15}, 7);
    c.fill(grow(screen, 1.5f), hex(0x5b6676));
    // The gradient's 46 and 76 are the screen's top and bottom, 61 - 15 and 61 + 15; move them
    // together with the screen.
    c.fill(screen, vertical(46, 76, hex(0x12202c), hex(0x1f3444)));
    for (float x : {54.0f, 74.0f}) {
        const Shape light = roundedRect({x, 56}, {4.5f, 5}, 2);
        glow(c, light, hex(0x5ff3ff), 6, 0.8f);
        c.fill(light, hex(0xb8fbff));
    }
    const Shape mouth = arc({64, 60}, 9, 1.6f, kPi * 0.25f, kPi * 0.75f);
    glow(c, mouth, hex(0x5ff3ff), 5, 0.7f);
    c.fill(mouth, hex(0xb8fbff));
    for (Vec2 at : {Vec2{40, 40}, Vec2{88, 40}, Vec2{40, 82}, Vec2{88, 82}}) c.fill(circle(at, 2), hex(0x7d8a9c));
    // The gloss is clipped to a panel 2 smaller than the head on each side. It shows from y = 38
    // to 44, so it stops just above the screen's frame.
    c.fill(intersect(roundedRect(kHead + Vec2{0, 2}, {28, 24}, 9), ellipse({64, 36}, {26, 8})), withAlpha(kWhite, 0.5f));
}

void cat(Canvas& c) {
    const Color fur = hex(0xff9a3c), inner = hex(0xff9fb4);
    avatarBackdrop(c, hex(0xffc93a));
    shoulders(c, darker(fur, 0.05f));
    for (float side : {-1.0f, 1.0f}) {
        // Offsets multiplied by side mirror the ear about x = 64: the bases lie at x = 42 and 86,
        // the tips at 34 and 94. The ears are painted before the head, which then covers their
        // inner corners.
        const Vec2 base{64 + side * 22, 44};
        shadedPart(c, grow(polygon({base + Vec2{-side * 14, 4}, base + Vec2{side * 8, -24}, base + Vec2{side * 12, 8}}), 2), fur);
        c.fill(polygon({base + Vec2{-side * 7, 1}, base + Vec2{side * 6, -15}, base + Vec2{side * 7, 3}}), inner);
    }
    shadedPart(c, ellipse(kHead + Vec2{0, 3}, {34, 28}), fur);
    for (float x : {56.0f, 64.0f, 72.0f}) c.fill(polygon({{x - 3, 35}, {x + 3, 35}, {x, 46}}), darker(fur, 0.3f));
    for (float x : {50.0f, 78.0f}) eye(c, {x, 60}, {6.5f, 8}, 0.2f);
    for (float x : {57.0f, 71.0f}) c.fill(ellipse({x, 73}, {8, 6}), hex(0xfff3e6));
    c.fill(grow(polygon({{59, 67}, {69, 67}, {64, 72}}), 1), hex(0xff5f86));
    // The two arcs have a radius of 4 about x = 60 and x = 68, so their circles touch at x = 64
    // below the nose and read as one mouth.
    c.fill(arc({60, 73}, 4, 1.2f, 0.2f, kPi * 0.9f), kInk);
    c.fill(arc({68, 73}, 4, 1.2f, kPi * 0.1f, kPi * 0.8f), kInk);
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-3.0f, 3.0f}) c.fill(capsule({64 + side * 16, 72 + dy * 0.3f}, {64 + side * 34, 70 + dy * 1.6f}, 0.9f), kInk);
}

void bear(Canvas& c) {
    const Color fur = hex(0xa8683a), muzzle = hex(0xf0cd9c);
    avatarBackdrop(c, hex(0x5ccf4a));
    shoulders(c, darker(fur, 0.1f));
    for (float x : {37.0f, 91.0f}) {
        shadedPart(c, circle({x, 38}, 11), fur);
        c.fill(circle({x, 39}, 6), muzzle);
    }
    shadedPart(c, circle(kHead + Vec2{0, 2}, 31), fur);
    shadedPart(c, ellipse({64, 75}, {14, 11}), muzzle, 1.5f);
    c.fill(ellipse({64, 69.5f}, {6, 4.2f}), kInk);
    c.fill(ellipse({62.5f, 68.2f}, {2, 1.2f}), withAlpha(kWhite, 0.8f));
    c.fill(capsule({64, 73}, {64, 77}, 1.2f), kInk);
    c.fill(arc({64, 75}, 6, 1.3f, kPi * 0.2f, kPi * 0.8f), kInk);
    for (float x : {51.0f, 77.0f}) {
        c.fill(circle({x, 58}, 4.8f), kInk);
        // Both highlights are shifted up and to the left rather than mirrored, so the light seems
        // to come from one side, as it does in eye().
        c.fill(circle({x - 1.5f, 56.5f}, 1.7f), kWhite);
    }
    cheeks(c, {44, 70}, {84, 70}, 5);
}

void alien(Canvas& c) {
    const Color skin = hex(0x86e35a);
    avatarBackdrop(c, hex(0x8a4de0));
    shoulders(c, hex(0xb7c3d4));
    for (float side : {-1.0f, 1.0f}) {
        // The stalks begin at y = 36, inside the head that is painted after them, so their roots
        // stay hidden.
        shadedPart(c, capsule({64 + side * 10, 36}, {64 + side * 20, 16}, 2), skin, 1.5f);
        shadedPart(c, circle({64 + side * 20, 15}, 5), hex(0xffe14a), 2);
    }
    shadedPart(c, unite(ellipse({64, 56}, {33, 25}), ellipse({64, 72}, {19, 17})), skin);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 at{64 + side * 14, 60};
        // Each eye turns about its own centre, so the tilt does not move it; side gives the two
        // eyes opposite tilts.
        const Shape e = rotated(ellipse(at, {10, 6.5f}), at, side * 0.45f);
        c.fill(grow(e, 1.5f), hex(0x1a3a10));
        c.fill(e, radial(at, 10, hex(0x2a2a3e), hex(0x0c0c16)));
        c.fill(circle(at + Vec2{-3, -2}, 2.4f), kWhite);
    }
    smile(c, {64, 78}, 6, hex(0x1a3a10));
}

void pirate(Canvas& c) {
    const Color skin = hex(0xeab48c), bandana = hex(0xe8343c), beard = hex(0x3a2418);
    avatarBackdrop(c, hex(0x2e5bd8));
    shoulders(c, hex(0xf4f4f4));
    // This rectangle repeats the one in shoulders() for the default top, 92 + 40 = 132, to keep
    // the stripes on the shirt. A change to the shoulders' shape or top has to be made here too.
    for (float x : {44.0f, 64.0f, 84.0f}) c.fill(intersect(intersect(avatarClip(), roundedRect({64, 132}, {40, 40}, 26)),
                                                          roundedRect({x, 110}, {4, 20}, 0)), hex(0xe8343c));
    for (float x : {34.0f, 94.0f}) shadedPart(c, circle({x, 62}, 7), skin);
    shadedPart(c, circle(kHead, 30), skin);
    // Taking the ellipse out of the grown head leaves the beard from y = 80 to 91 in the middle,
    // but also a sliver above the forehead from 29 to 36. The scarf painted next covers that
    // sliver, so it must come later.
    shadedPart(c, subtract(grow(circle(kHead, 30), 1), ellipse({64, 58}, {34, 22})), beard, 1.5f);
    const Shape scarf = intersect(circle(kHead + Vec2{0, -1}, 32), roundedRect({64, 24}, {40, 24}, 0));
    shadedPart(c, unite(scarf, polygon({{88, 42}, {104, 36}, {100, 54}})), bandana);
    for (Vec2 dot : {Vec2{48, 36}, Vec2{64, 31}, Vec2{80, 37}, Vec2{57, 43}, Vec2{73, 43}}) c.fill(circle(dot, 2.2f), kWhite);
    // The strap passes beneath both the patch and the open eye, so it is painted before them; the
    // head circle trims its ends.
    c.fill(intersect(circle(kHead, 30), capsule({34, 52}, {96, 70}, 1.6f)), kInk);
    shadedPart(c, ellipse({52, 62}, {8.5f, 7.5f}), hex(0x1c1c24), 1.5f);
    eye(c, {76, 62}, {6, 7.5f});
    c.fill(capsule({70, 52}, {82, 54}, 2), beard);
    openSmile(c, {64, 78}, 8);
}

void ninja(Canvas& c) {
    const Color hood = hex(0x2b2d42), skin = hex(0xf3c49b), band = hex(0xe8343c);
    avatarBackdrop(c, hex(0xff6b3d));
    shoulders(c, hood);
    // The two tails of the headband are painted before the hood, so they seem to come out from
    // behind it.
    shadedPart(c, polygon({{88, 44}, {108, 52}, {104, 60}}), band, 2);
    shadedPart(c, polygon({{88, 46}, {104, 66}, {96, 70}}), darker(band, 0.1f), 2);
    shadedPart(c, circle(kHead, 31), hood);
    shadedPart(c, intersect(circle(kHead, 31), roundedRect({64, 43}, {40, 5}, 0)), band, 1.5f);
    const Shape slit = roundedRect({64, 61}, {25, 9}, 8);
    c.fill(grow(slit, 1.5f), darker(hood, 0.5f));
    c.fill(slit, vertical(52, 70, lighter(skin, 0.1f), darker(skin, 0.1f)));
    for (float side : {-1.0f, 1.0f}) {
        eye(c, {64 + side * 11, 62}, {5, 5.5f}, 0);
        // The inner ends at y = 55 are lower than the outer ends at 52, which gives the frown. In
        // the hood's colour the brows look like the cloth pressing down on the eyes.
        c.fill(capsule({64 + side * 4, 55}, {64 + side * 17, 52}, 1.8f), hood);
    }
    c.fill(intersect(circle(kHead, 31), ellipse({64, 36}, {22, 8})), withAlpha(kWhite, 0.15f));
}

}  // namespace

void makeAvatars(AssetWriter& out) {
    const std::pair<std::function<void(Canvas&)>, const char*> characters[] = {
        {boy, "boy with spiky brown hair on blue"},   {girl, "girl with ginger pigtails and a bow on pink"},
        {robot, "robot with glowing screen face on teal"}, {cat, "orange cat on yellow"},
        {bear, "brown bear on green"},                {alien, "green alien with antennae on purple"},
        {pirate, "pirate with bandana and eye patch on blue"}, {ninja, "ninja with a red headband on orange"},
    };
    int index = 0;
    for (const auto& [draw, description] : characters) {
        Canvas canvas(128, 128);
        draw(canvas);
        avatarRing(canvas);
        // The literal 0 gives two-digit names for indexes 0 to 9 only; an index of 10 would give
        // avatar_010.png.
        out.picture("sprites/avatars/avatar_0" + std::to_string(index) + ".png", canvas,
                    std::string("Avatar ") + std::to_string(index) + ": " + description + ".");
        ++index;
    }
}

}  // namespace assetgen
