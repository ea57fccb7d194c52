/*
 * Checks that cutting a huge or half-hidden picture to the screen does not change what is seen.
 * Each case is described twice, as the whole copy and as the part visiblePart returns, and
 * sourceAt maps the same screen points back into the picture through both. The two must agree on
 * the picture spot, while the part stays within the source and near the screen's size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>
#include <glm/trigonometric.hpp>

#include "platform/render/visible_part.h"

namespace {

using gs::PixelRect;
using gs::TurnedCopy;

const PixelRect kScreen{0, 0, 720, 1280};

// Where a screen point falls in the picture's pixels when `copy` is drawn
// turned by `degrees`; nothing when the point is outside the drawn target.
std::optional<glm::vec2> sourceAt(const TurnedCopy& copy, float degrees, bool flipX, bool flipY, glm::vec2 screen) {
    const float turn = glm::radians(degrees), c = std::cos(turn), s = std::sin(turn);
    const glm::vec2 d = screen - glm::vec2(copy.target.x + copy.centre.x, copy.target.y + copy.centre.y);
    // Turns the point back about the centre to find its place in the unturned target. At 90
    // degrees a point 10 below the centre gives u = centre.x + 10 and v = centre.y: it shows what
    // lay 10 to the right.
    const float u = c * d.x + s * d.y + copy.centre.x, v = -s * d.x + c * d.y + copy.centre.y;
    if (u < 0.0f || v < 0.0f || u > copy.target.w || v > copy.target.h) return std::nullopt;
    // Flips mirror within the target after the turn is undone, so they do not move the drawn area.
    const float across = (flipX ? copy.target.w - u : u) / copy.target.w, down = (flipY ? copy.target.h - v : v) / copy.target.h;
    return glm::vec2(copy.source.x + across * copy.source.w, copy.source.y + down * copy.source.h);
}

struct Case {
    const char* name;
    SDL_Rect source;
    PixelRect target;
    float degrees;
    bool flipX, flipY;
};

// A picture far larger than the screen, a small one half off its edge, and a
// picture shrunk onto the screen, straight, turned and flipped.
const Case kCases[] = {
    {"backdrop", {0, 0, 360, 640}, {360 - 2250, 640 - 4000, 4500, 8000}, 0, false, false},
    {"backdrop flipped", {0, 0, 360, 640}, {360 - 2250, 640 - 4000, 4500, 8000}, 0, true, true},
    {"backdrop turned", {0, 0, 360, 640}, {-3000, -2000, 4500, 8000}, 33, false, true},
    {"long bar turned", {0, 0, 4, 4}, {360 - 5000, 620, 10000, 40}, -150, true, false},
    {"sub-picture off the edge", {10, 20, 64, 64}, {-40, 300, 100, 100}, 0, false, false},
    {"shrunk and turned", {0, 0, 2048, 2048}, {-200, 100, 900, 900}, 90, false, true},
};

TEST(VisiblePart, EveryScreenPointShowsTheSamePictureSpotAsTheWholeCopy) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        const TurnedCopy whole{k.source, {k.target.x, k.target.y, k.target.w, k.target.h}, {k.target.w / 2, k.target.h / 2}};
        const std::optional<TurnedCopy> part = gs::visiblePart(k.source, k.target, k.degrees, k.flipX, k.flipY, kScreen);
        ASSERT_TRUE(part);
        EXPECT_LE(part->target.w * part->target.h, k.target.w * k.target.h);
        EXPECT_GE(part->source.x, k.source.x);
        EXPECT_LE(part->source.x + part->source.w, k.source.x + k.source.w);
        EXPECT_GE(part->source.y, k.source.y);
        EXPECT_LE(part->source.y + part->source.h, k.source.y + k.source.h);
        // The screen size of one source pixel, 12.5 for the backdrop (4500 / 360). A turned target
        // may have to span the screen's diagonal, about 1469, and the cut may overshoot by one
        // source pixel at either end, hence the 2 * pixel.
        const float pixel = std::max(k.target.w / static_cast<float>(k.source.w), k.target.h / static_cast<float>(k.source.h));
        EXPECT_LE(std::max(part->target.w, part->target.h), std::hypot(kScreen.w, kScreen.h) + 2 * pixel + 1) << "cut to the screen";
        for (float y = 0.5f; y < kScreen.h; y += 37.0f)
            for (float x = 0.5f; x < kScreen.w; x += 29.0f) {
                const auto before = sourceAt(whole, k.degrees, k.flipX, k.flipY, {x, y});
                // Points the whole copy leaves bare have nothing to compare.
                if (!before) continue;
                const auto after = sourceAt(*part, k.degrees, k.flipX, k.flipY, {x, y});
                ASSERT_TRUE(after) << "screen point " << x << ", " << y << " is lost";
                EXPECT_NEAR(after->x, before->x, 0.01f) << x << ", " << y;
                EXPECT_NEAR(after->y, before->y, 0.01f) << x << ", " << y;
            }
    }
}

TEST(VisiblePart, APictureOnTheScreenIsDrawnWholeAndOneOffItNotAtAll) {
    const SDL_Rect source{0, 0, 90, 90};
    const auto onScreen = gs::visiblePart(source, {300, 600, 90, 90}, 45, false, false, kScreen);
    ASSERT_TRUE(onScreen);
    EXPECT_EQ(onScreen->source.w, 90);
    EXPECT_EQ(onScreen->target.x, 300);
    EXPECT_EQ(onScreen->centre.x, 45);
    EXPECT_FALSE(gs::visiblePart(source, {800, 600, 90, 90}, 0, false, false, kScreen));
    // The square's centre is at (-155, -155) and its half diagonal is about 63.6, so no turn
    // brings a corner past -91.
    EXPECT_FALSE(gs::visiblePart(source, {-200, -200, 90, 90}, 20, true, false, kScreen)) << "its turned corners stay off the screen too";
}

}  // namespace
