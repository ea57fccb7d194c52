/*
 * Paints the logo back to front on one canvas: band, pegs, speed lines, puck, then the two title
 * words. The order matters, because the pegs cover the band's ends and the puck covers the inner
 * ends of the lines. The title helper measures a word before placing it, so both words share a
 * centre whatever their length.
 */
#include "art/letters.h"
#include "art/puck.h"
#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

namespace {

constexpr float kLetterHeight = 76, kStroke = 9, kSpacing = 5;

// Chunky title letters: gradient fill, dark outline, drop shadow and a glossy top.
void title(Canvas& canvas, const std::string& text, float centreX, float top, Color upper, Color lower) {
    const float width = word(text, {0, 0}, kLetterHeight, kStroke, kSpacing).width;
    const Shape letters = word(text, {centreX - width / 2, top}, kLetterHeight, kStroke, kSpacing).shape;
    const Shape outline = grow(letters, 6);
    softShadow(canvas, outline, {0, 5}, 6, 0.5f);
    canvas.fill(outline, hex(0x2a0f3c));
    canvas.fill(letters, vertical(top, top + kLetterHeight, upper, lower));
    canvas.fill(intersect(letters, roundedRect({centreX, top + kLetterHeight * 0.2f}, {width, kLetterHeight * 0.22f}, 0)),
                withAlpha(kWhite, 0.35f));
}

}  // namespace

void makeLogo(AssetWriter& out) {
    Canvas canvas(512, 256);
    // The band has just snapped straight behind the puck, which flies off trailing speed lines.
    const Shape band = arc({-150, 128}, 196, 4, -0.55f, 0.55f);
    softShadow(canvas, band, {0, 3}, 4, 0.4f);
    canvas.fill(grow(band, 1.5f), hex(0x4a0a10));
    canvas.fill(band, vertical(20, 236, hex(0xff8a3a), hex(0xd8342a)));
    for (Vec2 peg : {Vec2{18, 24}, Vec2{18, 232}}) {
        canvas.fill(circle(peg, 11), hex(0x2b2f3a));
        canvas.fill(circle(peg, 9.5f), linear(peg + Vec2{-7, -7}, peg + Vec2{7, 7}, hex(0xf3f6fa), hex(0x6c7786)));
        canvas.fill(circle(peg, 5.5f), hex(0xe6233a));
    }
    const Vec2 puck{130, 128};
    // Each row holds y, the x where the streak starts, and its peak opacity; the outer streaks
    // start further right and are fainter.
    const float lines[][3] = {{80, 50, 0.8f}, {104, 36, 1}, {128, 32, 1}, {152, 36, 1}, {176, 50, 0.8f}};
    for (const auto& [y, start, strength] : lines) {
        // Ends at x = 106, inside the puck's disc for each row, so the puck painted later hides
        // the blunt end.
        const Shape streak = capsule({start, y}, {puck.x - 24, y}, 4.5f);
        canvas.fill(grow(streak, 2), linear({start, y}, {puck.x - 24, y}, withAlpha(hex(0x1c2a55), 0), withAlpha(hex(0x1c2a55), 0.6f * strength)));
        canvas.fill(streak, linear({start, y}, {puck.x - 24, y}, withAlpha(hex(0x9ff0ff), 0), withAlpha(kWhite, strength)));
    }
    paintPuck(canvas, puck, 62, puckLooks()[1]);
    title(canvas, "GAP", 360, 22, hex(0xfff27a), hex(0xff9a1f));
    title(canvas, "SHOT", 360, 130, hex(0x9ff0ff), hex(0x2f8cff));
    out.picture("sprites/ui/logo.png", canvas, "Logo: a blue star puck flying off a snapped band, with the title in chunky letters.");
}

}  // namespace assetgen
