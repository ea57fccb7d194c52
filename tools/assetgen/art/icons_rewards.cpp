/*
 * Paints one reward icon per function, each on its own 96x96 canvas, and passes the results to the
 * AssetWriter. The functions work from back to front, mixing outlined stickers with plain fills
 * for details, so the order of the calls decides what overlaps. The coin and gold star emblems
 * serve both as icons and as decoration on others. Both states of the chest share chestBody(),
 * which keeps the box in the same place when one picture replaces the other.
 */
#include "art/emblems.h"
#include "art/icons.h"
#include "art/letters.h"

namespace assetgen {

namespace {

Canvas icon() { return Canvas(kIconSize, kIconSize); }

Canvas coin() {
    Canvas c = icon();
    paintCoin(c, {48, 47}, 38);
    return c;
}

Canvas cash() {
    Canvas c = icon();
    // Counting down paints the rearmost note first: i = 2 lies at (54, 38), i = 1 at (51, 45) and
    // the front note at (48, 52).
    for (int i = 2; i >= 0; --i) {
        const Vec2 at{48.0f + i * 3, 52.0f - i * 7};
        const Shape bill = rotated(roundedRect(at, {36, 20}, 4), at, -0.12f);
        sticker(c, bill, colourLook(0x9cf07a, 0x3fae3a, 0x14501a));
        // Only the front note gets the frame and the dollar sign, as the others are mostly
        // covered.
        if (i > 0) continue;
        c.fill(rotated(outlineOf(roundedRect(at, {30, 14}, 2), 1), at, -0.12f), withAlpha(hex(0x1f6a22), 0.7f));
        c.fill(circle(at, 10), hex(0x2f8a2e));
        const Lettering s = word("S", at + Vec2{-3.8f, -6.5f}, 13, 1.6f, 0);
        // The letter starts 6.5 above the middle, half its size of 13, to centre it on the note.
        // The bar reaches 8.5 each way, so its ends show above and below the letter.
        const Shape dollar = unite(s.shape, capsule(at + Vec2{0, -8.5f}, at + Vec2{0, 8.5f}, 1.1f));
        c.fill(dollar, hex(0xeaffd8));
    }
    return c;
}

Canvas goldStar() {
    Canvas c = icon();
    paintGoldStar(c, {48, 49}, 40);
    return c;
}

void chestBody(Canvas& c) {
    const Shape body = roundedRect({48, 64}, {36, 20}, 5);
    sticker(c, body, colourLook(0xc98040, 0x7a3e16, 0x3a1a06));
    // The bands have the same half height as the body, 20, and so cross it from top to bottom. The
    // closed lid repeats the x positions 22 and 74 to continue them upwards.
    for (float x : {22.0f, 74.0f}) sticker(c, roundedRect({x, 64}, {4.5f, 20}, 1), colourLook(0xffe066, 0xd08a00, 0x5a3000));
}

Canvas chest(bool open) {
    Canvas c = icon();
    if (open) {
        // The lid stands open behind the body: its inside faces us, lit by the treasure.
        const Shape lid = grow(polygon({{16, 44}, {80, 44}, {74, 14}, {22, 14}}), 2);
        sticker(c, lid, colourLook(0x6a3412, 0x8a4a1c, 0x3a1a06));
        c.fill(grow(polygon({{24, 40}, {72, 40}, {68, 19}, {28, 19}}), 1), vertical(19, 40, hex(0x4a220a), hex(0x2a1204)));
        // The glow lies over the lid but goes down before the body, whose front then hides the
        // lower part, so the light seems to rise from inside.
        glow(c, roundedRect({48, 44}, {30, 4}, 3), hex(0xffe680), 22, 1);
        chestBody(c);
        c.fill(roundedRect({48, 46}, {33, 3}, 2), hex(0x2a1204));
        // The coins come after the dark opening so that they appear to stick out of it. The last
        // two in the list are the highest and overlap the three below.
        for (Vec2 at : {Vec2{30, 42}, Vec2{66, 42}, Vec2{48, 40}, Vec2{39, 33}, Vec2{57, 34}}) paintCoin(c, at, 8.5f);
        paintSparkle(c, {74, 16}, 11, hex(0xfff1a0));
        paintSparkle(c, {22, 22}, 8, hex(0xfff1a0));
    } else {
        // The first rectangle has rounded corners and spans y = 22 to 62; the second keeps only
        // what lies above 33 + 11 = 44. That leaves a lid with a round top and a flat lower edge,
        // exactly where the body begins at 64 - 20.
        const Shape lid = intersect(roundedRect({48, 42}, {36, 20}, 14), roundedRect({48, 33}, {40, 11}, 0));
        sticker(c, lid, colourLook(0xd48a48, 0x8a4a1c, 0x3a1a06));
        chestBody(c);
        for (float x : {22.0f, 74.0f}) sticker(c, roundedRect({x, 34}, {4.5f, 10}, 1), colourLook(0xffe066, 0xd08a00, 0x5a3000));
        // The lock spans y = 40 to 60 and is painted after both lid and body, as it has to cover
        // the seam at 44.
        sticker(c, roundedRect({48, 50}, {8, 10}, 3), colourLook(0xffe066, 0xd08a00, 0x5a3000));
        c.fill(unite(circle({48, 49}, 2.5f), roundedRect({48, 53}, {1.2f, 3.5f}, 1)), hex(0x5a3000));
    }
    return c;
}

Canvas stopwatch() {
    Canvas c = icon();
    const Vec2 centre{48, 54};
    // The button ends at y = 21, just below the top of the case at 54 - 34 = 20. Painting it first
    // tucks its base behind the case.
    sticker(c, roundedRect({48, 16}, {7, 5}, 2), colourLook(0xff6a5a, 0xc81e2a, 0x3a0a10));
    sticker(c, rotated(roundedRect({74, 28}, {4, 5}, 1.5f), {74, 28}, 0.8f), colourLook(0xff6a5a, 0xc81e2a, 0x3a0a10));
    sticker(c, circle(centre, 34), colourLook(0xff6a5a, 0xc81e2a, 0x3a0a10));
    c.fill(circle(centre, 26), vertical(28, 80, hex(0xffffff), hex(0xd8e2ee)));
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        // Marks are 30 degrees apart and share an outer end at 23; every third one starts at 19
        // instead of 21, so the quarters stand out.
        c.fill(capsule(polar(centre, i % 3 == 0 ? 19 : 21, a), polar(centre, 23, a), 1.3f), hex(0x3a4256));
    }
    c.fill(capsule(centre, centre + Vec2{9, -12}, 2.5f), hex(0xd61e2a));
    c.fill(capsule(centre, centre + Vec2{0, 13}, 2), hex(0x1c2a55));
    c.fill(circle(centre, 3.5f), hex(0x1c2a55));
    // The gloss is painted over the hands, like a reflection in the glass, and is held 1 inside
    // the dial's edge.
    c.fill(intersect(circle(centre, 25), ellipse(centre + Vec2{-6, -16}, {16, 7})), withAlpha(kWhite, 0.7f));
    return c;
}

Canvas video() {
    Canvas c = icon();
    const Shape screen = roundedRect({44, 50}, {32, 24}, 7);
    sticker(c, screen, colourLook(0xb76bff, 0x6a2ed0, 0x24104a));
    c.fill(roundedRect({44, 50}, {25, 17}, 4), vertical(33, 67, hex(0x2a1a55), hex(0x140a30)));
    c.fill(grow(polygon({{37, 39}, {55, 50}, {37, 61}}), 2), vertical(36, 64, hex(0xfff6a0), hex(0xffb21f)));
    paintCoin(c, {74, 72}, 15);
    return c;
}

Canvas gift() {
    Canvas c = icon();
    const Color ribbon = hex(0xffd23a);
    for (float side : {-1.0f, 1.0f}) {
        const Shape loop = rotated(ellipse({48 + side * 13, 24}, {13, 8}), {48 + side * 13, 24}, side * -0.5f);
        // The hole must use the loop's centre and angle, or the ribbon would be thicker on one
        // side. The sign of side tilts the two loops as mirror images.
        sticker(c, subtract(loop, rotated(ellipse({48 + side * 13, 24}, {6, 3}), {48 + side * 13, 24}, side * -0.5f)),
                colourLook(0xffe680, 0xf0a800, 0x5a3000));
    }
    sticker(c, roundedRect({48, 64}, {30, 22}, 4), colourLook(0xff5a6a, 0xc8142e, 0x4a0612));
    sticker(c, roundedRect({48, 40}, {35, 9}, 4), colourLook(0xff7a88, 0xd61e3a, 0x4a0612));
    // Both ribbon pieces are filled as one shape with a gradient from the lid's top, 40 - 9 = 31,
    // to the box's bottom, 64 + 22 = 86, so the shading runs on across the lid's edge.
    c.fill(unite(roundedRect({48, 64}, {6, 22}, 0), roundedRect({48, 40}, {6, 9}, 0)), vertical(31, 86, lighter(ribbon, 0.3f), darker(ribbon, 0.15f)));
    sticker(c, circle({48, 30}, 6), colourLook(0xffe680, 0xf0a800, 0x5a3000));
    return c;
}

Shape heart(Vec2 c, float size) {
    // The lobes sit a quarter of the size from the middle with a radius of 0.27, so they overlap
    // there and leave no slit. For size 76 that means 19 off centre with a radius of about 20.5.
    return grow(unite({circle(c + Vec2{-size * 0.25f, -size * 0.1f}, size * 0.27f), circle(c + Vec2{size * 0.25f, -size * 0.1f}, size * 0.27f),
                       polygon({c + Vec2{-size * 0.5f, 0}, c + Vec2{size * 0.5f, 0}, c + Vec2{0, size * 0.55f}})}), size * 0.02f);
}

Canvas rate() {
    Canvas c = icon();
    sticker(c, heart({48, 44}, 76), colourLook(0xff6a8a, 0xd6163e, 0x4a0616));
    paintGoldStar(c, {48, 46}, 18);
    return c;
}

Canvas shield() {
    Canvas c = icon();
    const Shape body = grow(polygon({{48, 12}, {80, 22}, {78, 50}, {48, 84}, {18, 50}, {16, 22}}), 2);
    sticker(c, body, colourLook(0x5ab0ff, 0x1f5fd6, 0x0c2456));
    // The rectangle begins at x = 64 - 16 = 48, the shield's middle, so the tint darkens the right
    // half and suggests a fold.
    c.fill(intersect(body, roundedRect({64, 48}, {16, 40}, 0)), withAlpha(kBlack, 0.12f));
    const Shape tick = polyline({{33, 48}, {44, 59}, {64, 35}}, 5);
    // The tick grown by 3 goes down first and stays visible as a dark border around the white one.
    c.fill(grow(tick, 3), hex(0x0c2456));
    c.fill(tick, kWhite);
    return c;
}

Canvas thumbsUp() {
    Canvas c = icon();
    const Shape hand = unite({roundedRect({56, 60}, {20, 18}, 7), capsule({46, 50}, {52, 20}, 7.5f)});
    sticker(c, roundedRect({24, 60}, {9, 20}, 3), colourLook(0x5ab0ff, 0x1f5fd6, 0x0c2456));
    sticker(c, hand, colourLook(0xffffff, 0xcfdcef, 0x0c2456));
    // Three lines, 9 apart, divide the fist into four fingers.
    for (float y : {54.0f, 63.0f, 72.0f}) c.fill(capsule({62, y}, {75, y}, 1.1f), withAlpha(hex(0x0c2456), 0.6f));
    return c;
}

Canvas trophy() {
    Canvas c = icon();
    const auto gold = colourLook(0xffe75a, 0xe08a00, 0x5a3000);
    // Each handle is the outer half of a circle: the left one runs from 90 to 270 degrees, the
    // right one from -90 to 90. The cup is painted later and overlaps the ends.
    for (float side : {-1.0f, 1.0f}) sticker(c, arc({48 + side * 24, 32}, 10, 3.5f, side > 0 ? -kPi / 2 : kPi / 2, side > 0 ? kPi / 2 : 3 * kPi / 2), gold);
    sticker(c, roundedRect({48, 82}, {22, 6}, 3), colourLook(0x8a4a1c, 0x5a2a0c, 0x2a1204));
    sticker(c, unite(roundedRect({48, 68}, {6, 10}, 1), roundedRect({48, 74}, {14, 4}, 2)), gold);
    // The circle alone would reach up to y = -6; the rectangle cuts it off at 36 - 22 = 14,
    // leaving a bowl whose flat top lines up with the rim added below.
    const Shape cup = intersect(circle({48, 24}, 30), roundedRect({48, 36}, {30, 22}, 0));
    sticker(c, unite(cup, roundedRect({48, 20}, {26, 6}, 2)), gold);
    paintGoldStar(c, {48, 36}, 11);
    return c;
}

}  // namespace

void makeRewardIcons(AssetWriter& out) {
    out.picture("sprites/icons/coin.png", coin(), "Coin: gold coin with a star.");
    out.picture("sprites/icons/cash.png", cash(), "Cash: stack of green banknotes.");
    out.picture("sprites/icons/star.png", goldStar(), "Star: plump gold star.");
    out.picture("sprites/icons/chest_closed.png", chest(false), "Reward chest, closed: wooden chest with gold bands and lock.");
    out.picture("sprites/icons/chest_open.png", chest(true), "Reward chest, open: lid up, glowing coins and sparkles.");
    out.picture("sprites/icons/timer.png", stopwatch(), "Timer: red stopwatch.");
    out.picture("sprites/icons/video.png", video(), "Rewarded video: purple screen with a play sign and a coin.");
    out.picture("sprites/icons/gift.png", gift(), "Gift: red box with a yellow ribbon and bow.");
    out.picture("sprites/icons/rate.png", rate(), "Rate the game: red heart with a gold star.");
    out.picture("sprites/icons/privacy.png", shield(), "Privacy policy: blue shield with a tick.");
    out.picture("sprites/icons/social.png", thumbsUp(), "Social page: thumbs-up hand.");
    out.picture("sprites/icons/trophy.png", trophy(), "Trophy: gold cup with a star.");
}

}  // namespace assetgen
