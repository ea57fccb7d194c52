/*
 * Writes the pictures of two content packs, each under its own packs/<name>/sprites/ folder.
 * Tables go through a small helper that builds the path from the pack name and the look's file
 * name, then paints the look. Pucks are drawn in a loop from a local list, with the same painter
 * as the built-in ones.
 */
#include "art/puck.h"
#include "art/sets.h"
#include "art/style.h"
#include "art/table.h"
#include "art/table_surfaces.h"

// Pictures of the content packs under assets/packs/, which the pack builder
// zips at build time: new tables and pucks for the showcase, and the bonus arena's table.
namespace assetgen {

namespace {

// File names must differ within a pack, since pack and file name alone make up the path.
void packTable(AssetWriter& out, const std::string& pack, const TableLook& look) {
    out.picture("packs/" + pack + "/sprites/" + look.file + ".png", paintTable(look), look.description, true);
}

}  // namespace

void makePackArt(AssetWriter& out) {
    // The wood and steel frames are built from the table's full size, so they take the same
    // constants for each table. The looks below are filled by position, and neighbouring colours
    // share a type, so the compiler won't notice two that are swapped.
    const float w = kTableWidth, h = kTableHeight;
    packTable(out, "showcase",
              {"table_velvet", "Showcase table: purple velvet felt in a black lacquer frame with gold studs.",
               feltSurface(hex(0x5b2a86)), solid(hex(0x1c1420)), hex(0x07050a), hex(0xffd86b), hex(0xffd86b), 0.5f,
               hex(0xe0b040), false});
    packTable(out, "showcase",
              {"table_beach", "Showcase table: sun-bleached beach boards in a driftwood frame.",
               plankSurface(hex(0xf4e2b8), hex(0xc9a46a), 44), frameWood(hex(0x9c8466), w, h), hex(0x4a3a28),
               hex(0x2a8fb0), hex(0x2a8fb0), 0.55f, {}, false});
    packTable(out, "showcase",
              {"table_cherry", "Showcase table: red felt in a cherry wood frame with steel studs.",
               feltSurface(hex(0xa31d2b)), frameWood(hex(0x6b1f12), w, h), hex(0x2a0a05), hex(0xffffff), hex(0xffffff),
               0.4f, hex(0xc9ced6), false});
    packTable(out, "arena",
              {"table_arena", "Bonus arena table: deep blue felt with golden markings in a brushed steel frame.",
               feltSurface(hex(0x173e8c)), brushedSteel(w, h), hex(0x2a323c), hex(0xffc933), hex(0xffc933), 0.7f,
               hex(0xffc933), false});

    const struct {
        const char* file;
        const char* description;
        PuckLook look;
    } pucks[] = {
        {"puck_gold", "Showcase puck: gold with a black star.", {hex(0x8a6a10), hex(0xffd23a), hex(0x2a2a36), PuckPattern::Star}},
        {"puck_mint", "Showcase puck: mint with a deep teal swirl.", {hex(0x00897b), hex(0xb2fff4), hex(0x00564d), PuckPattern::Swirl}},
        {"puck_ember", "Showcase puck: ember orange with a dark sun.", {hex(0xbf360c), hex(0xffb27a), hex(0x7a1f06), PuckPattern::Sun}},
        {"puck_violet", "Showcase puck: violet with a white gem.", {hex(0x311b92), hex(0x7c4dff), hex(0xffffff), PuckPattern::Gem}},
    };
    for (const auto& puck : pucks) {
        Canvas canvas(128, 128);
        // Same canvas, centre and radius as makePucks() uses, so pack pucks match the built-in
        // ones in size. The rim spans 10 to 118, which leaves a margin for the shadow.
        paintPuck(canvas, {64, 64}, 54, puck.look);
        // The leading std::string is needed because two plain character pointers can't be joined
        // with +.
        out.picture(std::string("packs/showcase/sprites/") + puck.file + ".png", canvas, puck.description);
    }
}

}  // namespace assetgen
