/*
 * Composes complete table pictures from a look: frame, play surface, markings, then optional neon
 * tubes and studs. Every layer is derived from the same middle point, frame width and play area,
 * so changing one of these moves them together. The layers cover one another and must stay in this
 * order. The table list pairs surface and frame paints with colours, and each entry is painted and
 * written in turn.
 */
#include "art/sets.h"
#include "art/style.h"
#include "art/table.h"
#include "art/table_surfaces.h"

namespace assetgen {

namespace {

// The play area is the picture less 18 pixels on every side: x 18 to 342 and y 18 to 622.
constexpr float kWidth = kTableWidth, kHeight = kTableHeight, kFrame = 18;
const Vec2 kMiddle{kWidth / 2, kHeight / 2};

// Reaches 2 pixels past the picture on each side, so the soft edge of the fill falls outside and
// the border pixels are fully covered.
Shape wholeTable() { return roundedRect(kMiddle, {kWidth / 2 + 2, kHeight / 2 + 2}, 0); }
Shape playArea() { return roundedRect(kMiddle, {kWidth / 2 - kFrame, kHeight / 2 - kFrame}, 12); }

// Must run before the surface is painted. The lip is filled as a solid area 3.5 pixels larger than
// the play area, and the surface then covers all but its rim.
void paintFrame(Canvas& canvas, const TableLook& look) {
    canvas.fill(wholeTable(), look.frame);
    const Shape outerEdge = roundedRect(kMiddle, {kWidth / 2, kHeight / 2}, 0);
    canvas.fill(outlineOf(outerEdge, 2.5f), look.frameEdge);
    canvas.fill(outlineOf(grow(outerEdge, -5), 1), withAlpha(kWhite, look.neon ? 0.08f : 0.3f));
    // The rail's inner lip, lit from above: bright on top, shaded below.
    canvas.fill(grow(playArea(), 3.5f), vertical(0, kHeight, withAlpha(lighter(look.frameEdge, 0.5f), 0.9f),
                                                 withAlpha(look.frameEdge, 0.95f)));
}

void paintSurface(Canvas& canvas, const TableLook& look) {
    const Shape area = playArea();
    canvas.fill(area, look.surface);
    // The rail shades the surface near it, and the corners fall off into a soft vignette.
    canvas.fill(area, [&area](Vec2 p) {
        // The shape's value is negative inside, so this is the depth below the rail. The shade is
        // 0.42 at the edge, a quarter of that (0.105) at 7 pixels and nothing from 14 on.
        const float inside = -area(p);
        return withAlpha(kBlack, 0.42f * std::pow(clamp01(1 - inside / 14), 2.0f));
    });
    canvas.fill(area, radial(kMiddle, 430, {{0, withAlpha(kBlack, 0)}, {0.55f, withAlpha(kBlack, 0.02f)},
                                            {1, withAlpha(kBlack, 0.3f)}}));
    canvas.fill(area, radial(kMiddle + Vec2{0, -60}, 260, withAlpha(kWhite, 0.06f), withAlpha(kWhite, 0)));
}

void paintMarkings(Canvas& canvas, const TableLook& look) {
    // Markings are clipped 2 pixels inside the play area, so lines drawn over the full width stop
    // short of the rail.
    const Shape area = grow(playArea(), -2);
    const float line = 1.6f;
    const Shape band = roundedRect(kMiddle, {kWidth, 15}, 0);
    const Shape centre = capsule({0, kMiddle.y}, {kWidth, kMiddle.y}, line);
    // The end circles are centred on the play area's top and bottom edges, y 18 and 622, so
    // clipping leaves half circles. The spots lie 120 pixels in, at y 138 and 502, outside the
    // arcs of radius 84.
    const Shape rings = unite({outlineOf(circle(kMiddle, 46), line), outlineOf(circle({kMiddle.x, kFrame}, 84), line),
                               outlineOf(circle({kMiddle.x, kHeight - kFrame}, 84), line),
                               circle({kMiddle.x, kFrame + 120}, 3.5f), circle({kMiddle.x, kHeight - kFrame - 120}, 3.5f)});
    canvas.fill(intersect(area, band), withAlpha(look.centreLine, look.lineOpacity * 0.3f));
    if (look.neon) {
        // The glows go under the lines, which keeps the lines crisp.
        glow(canvas, intersect(area, centre), look.centreLine, 12, 0.7f);
        glow(canvas, intersect(area, rings), look.circles, 10, 0.6f);
    }
    canvas.fill(intersect(area, centre), withAlpha(look.centreLine, look.lineOpacity));
    canvas.fill(intersect(area, rings), withAlpha(look.circles, look.lineOpacity));
}

void paintStuds(Canvas& canvas, Color metal) {
    // Half the frame width centres the studs on the rail: x 9 and 351, y 9, 320 and 631, six in
    // total.
    for (float x : {kFrame / 2, kWidth - kFrame / 2})
        for (float y : {kFrame / 2, kHeight / 2, kHeight - kFrame / 2}) {
            const Shape stud = circle({x, y}, 5);
            softShadow(canvas, stud, {0, 1.5f}, 3, 0.5f);
            canvas.fill(stud, radial({x - 1.5f, y - 1.5f}, 6, lighter(metal, 0.6f), darker(metal, 0.35f)));
        }
}

void paintNeonTubes(Canvas& canvas) {
    const Shape outer = outlineOf(roundedRect(kMiddle, {kWidth / 2 - 7, kHeight / 2 - 7}, 10), 1.8f);
    const Shape inner = outlineOf(grow(playArea(), 1), 1.4f);
    // The tubes run 7 and 17 pixels from the picture's edge, so halos of 9 and 8 overlap between
    // them. Painting both halos first keeps one tube's glow off the other's bright core.
    glow(canvas, outer, hex(0xff3fd8), 9, 0.8f);
    glow(canvas, inner, hex(0x39e6ff), 8, 0.8f);
    canvas.fill(outer, hex(0xffc2f4));
    canvas.fill(inner, hex(0xc8f8ff));
}

}  // namespace

// The neon tubes come after the surface and markings because the inner halo spills onto the play
// area. A look with stud alpha 0 skips the studs.
Canvas paintTable(const TableLook& look) {
    Canvas canvas(static_cast<int>(kWidth), static_cast<int>(kHeight), kBlack);
    paintFrame(canvas, look);
    paintSurface(canvas, look);
    paintMarkings(canvas, look);
    if (look.neon) paintNeonTubes(canvas);
    if (look.studs.a > 0) paintStuds(canvas, look.studs);
    return canvas;
}

void makeTables(AssetWriter& out) {
    // Entries are filled by position and must follow the field order of the struct. Frame paints
    // need the picture's real size to find the nearest edge, and a plank width of 60 divides the
    // 360 pixels into six whole planks.
    const TableLook looks[] = {
        {"table_00", "Green felt table in a polished wooden frame with brass studs.", feltSurface(hex(0x1f8a4c)),
         frameWood(hex(0x8a4b22), kWidth, kHeight), hex(0x3a1a08), hex(0xffffff), hex(0xffffff), 0.35f, hex(0xd9a441), false},
        {"table_01", "Light maple plank table in a dark walnut frame.",
         plankSurface(hex(0xf2cf94), hex(0xb9824a), 60), frameWood(hex(0x5a2e14), kWidth, kHeight), hex(0x241005),
         hex(0x6b3a18), hex(0x6b3a18), 0.45f, hex(0xd9a441), false},
        {"table_02", "Ice rink table with red and blue markings in a brushed steel frame.", iceSurface(),
         brushedSteel(kWidth, kHeight), hex(0x3c4652), hex(0xe8323c), hex(0x2d6fe0), 0.6f, hex(0xc9ced6), false},
        {"table_03", "Neon arcade table: dark grid floor with glowing magenta and cyan tubes.", neonSurface(),
         solid(hex(0x150a34)), hex(0x05020f), hex(0x39e6ff), hex(0xff3fd8), 0.85f, {}, true},
    };
    for (const TableLook& look : looks)
        out.picture(std::string("sprites/tables/") + look.file + ".png", paintTable(look), look.description, true);
}

}  // namespace assetgen
