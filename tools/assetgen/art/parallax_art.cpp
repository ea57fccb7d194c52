// Layers of the menu's parallax backgrounds: faint puck rings on clear
// ground that tile seamlessly, so a layer can scroll without end.
#include <cstdint>

#include "art/sets.h"
#include "art/style.h"

namespace assetgen {

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct RingStyle {
    int count;
    float smallest, largest;  // radius
    float faintest, strongest;  // opacity
};

// Rings scattered by `seed`; one near an edge is drawn again across it, so the tile repeats seamlessly.
Canvas ringLayer(RingStyle style, Color accent, std::uint32_t seed) {
    Canvas canvas(kWidth, kHeight);
    std::uint32_t state = seed;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < style.count; ++i) {
        const Vec2 c{next() * kWidth, next() * kHeight};
        const float r = style.smallest + next() * (style.largest - style.smallest);
        const Color ring = withAlpha(accent, style.faintest + next() * (style.strongest - style.faintest));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const Vec2 at{c.x + static_cast<float>(dx * kWidth), c.y + static_cast<float>(dy * kHeight)};
                canvas.fill(outlineOf(circle(at, r), 2.8f + r * 0.09f), ring, {.softness = 1.6f});
                canvas.fill(circle(at, r * 0.32f), withAlpha(ring, ring.a * 0.6f), {.softness = 1.2f});
            }
    }
    return canvas;
}

}  // namespace

void makeParallaxArt(AssetWriter& out) {
    const Color ice = hex(0xb8d4ff);
    out.picture("sprites/ui/parallax_far.png", ringLayer({26, 6, 16, 0.06f, 0.15f}, ice, 23),
                "Parallax layer, far: small faint puck rings on clear ground; tiles seamlessly, 720x1280.");
    out.picture("sprites/ui/parallax_near.png", ringLayer({8, 24, 52, 0.07f, 0.15f}, ice, 29),
                "Parallax layer, near: large faint puck rings on clear ground; tiles seamlessly, 720x1280.");
}

}  // namespace assetgen
