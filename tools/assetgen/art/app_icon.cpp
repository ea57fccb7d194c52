#include <string>

#include "art/puck.h"
#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

namespace {

// The desktop's icon sizes (the hicolor theme's folders).
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The logo's story on a square tile: the blue star puck shoots up through the
// gap in the wall, off a band just let go. Drawn at each size, in units of a
// 256-pixel design, so small sizes stay crisp; details that would blur into
// noise are left out there.
Canvas appIcon(int size) {
    Canvas canvas(size, size);
    const float u = size / 256.0f;
    const auto at = [u](float x, float y) { return Vec2{x * u, y * u}; };
    const bool detailed = size >= 32;

    const Shape tile = roundedRect(at(128, 128), at(118, 118), 46 * u);
    canvas.fill(tile, radial(at(128, 70), 230 * u, hex(0x3fcf8e), hex(0x0b5a43)));

    // The wall across the middle, with its gap where the puck goes through.
    for (const auto& [from, to] : {std::pair{8.0f, 92.0f}, std::pair{164.0f, 248.0f}}) {
        const Shape wall = intersect(tile, roundedRect(at((from + to) / 2, 128), at((to - from) / 2, 11), 6 * u));
        canvas.fill(wall, vertical(117 * u, 139 * u, hex(0xe9eef7), hex(0x8a96ad)));
    }

    // The band, bowed up where it has just thrown the puck, between two pegs.
    const Shape band = arc(at(128, 402), 196 * u, 7 * u, -kPi / 2 - 0.5f, -kPi / 2 + 0.5f);
    canvas.fill(grow(band, 1.5f * u), hex(0x4a0a10));
    canvas.fill(band, vertical(200 * u, 230 * u, hex(0xff8a3a), hex(0xd8342a)));
    if (detailed) {
        for (Vec2 peg : {at(34, 230), at(222, 230)}) {
            canvas.fill(circle(peg, 13 * u), hex(0x2b2f3a));
            canvas.fill(circle(peg, 10 * u), hex(0xe6233a));
        }
        // Speed lines below the puck, fading towards the band.
        for (const auto& [x, strength] : {std::pair{104.0f, 0.7f}, std::pair{128.0f, 1.0f}, std::pair{152.0f, 0.7f}}) {
            const Shape streak = capsule(at(x, 196), at(x, 146), 5 * u);
            canvas.fill(streak, linear(at(x, 196), at(x, 146), withAlpha(kWhite, 0), withAlpha(kWhite, 0.8f * strength)));
        }
    }
    if (detailed) canvas.fill(outlineOf(tile, 3 * u), withAlpha(hex(0x06281f), 0.7f));
    const PuckLook& look = puckLooks()[1];
    const Vec2 puck = at(128, 96);
    if (size >= 48) {
        paintPuck(canvas, puck, 50 * u, look);
    } else {
        // The shaded puck's fine rims and highlights turn grey at this size: flat colours read better.
        canvas.fill(circle(puck, 52 * u), darker(look.rim, 0.55f));
        canvas.fill(circle(puck, 42 * u), look.rim);
        canvas.fill(star(puck, 5, 30 * u, 13 * u), look.accent);
    }
    return canvas;
}

}  // namespace

void makeAppIcons(AssetWriter& out) {
    for (int size : kIconSizes)
        out.picture("icons/gapshot_" + std::to_string(size) + ".png", appIcon(size),
                    "The program's icon for the desktop and the window: the star puck shooting up through the gap.");
}

}  // namespace assetgen
