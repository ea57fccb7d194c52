/*
 * Checks the step from window points, in which SDL reports the pointer, to the pixels drawn.
 * applyDrawableSize first stores the drawn size and ratio in a Screen; pointerToPixels then
 * rewrites an event in place using that screen and the window's size.
 */
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/render/window_pixels.h"

namespace {

// A 2x display draws a 400 x 300 point window on 800 x 600 pixels: the
// pointer's points land on the pixels under them, and so does its motion.
TEST(WindowPixels, PointerPointsLandOnTheDrawnPixels) {
    struct Case {
        int drawnWidth, drawnHeight, windowWidth, windowHeight;
        int pointX, pointY;
        int pixelX, pixelY;
        float ratio;
    };
    // The last row shows that the axes scale separately and fractions are dropped: 999 * 1500 /
    // 1000 = 1498.5 gives 1498, and 666 * 1000 / 667 = 998.5 gives 998, where the width's ratio of
    // 1.5 would give 999.
    const Case cases[] = {
        {800, 600, 400, 300, 100, 150, 200, 300, 2.0f},
        {800, 600, 800, 600, 100, 150, 100, 150, 1.0f},
        {1500, 1000, 1000, 667, 999, 666, 1498, 998, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawnWidth) + " pixels for " + std::to_string(c.windowWidth) + " points");
        gs::Screen screen;
        gs::applyDrawableSize(screen, c.drawnWidth, c.drawnHeight, c.windowWidth, c.windowHeight);
        EXPECT_EQ(screen.width, c.drawnWidth);
        EXPECT_EQ(screen.height, c.drawnHeight);
        EXPECT_FLOAT_EQ(screen.pixelRatio, c.ratio);

        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.x = c.pointX;
        press.button.y = c.pointY;
        gs::pointerToPixels(press, screen, c.windowWidth, c.windowHeight);
        EXPECT_EQ(press.button.x, c.pixelX);
        EXPECT_EQ(press.button.y, c.pixelY);

        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = c.pointX;
        move.motion.y = c.pointY;
        move.motion.xrel = 10;
        gs::pointerToPixels(move, screen, c.windowWidth, c.windowHeight);
        EXPECT_EQ(move.motion.x, c.pixelX);
        EXPECT_EQ(move.motion.xrel, static_cast<int>(10 * c.ratio));
    }
}

TEST(WindowPixels, AnEmptyDrawableKeepsTheScreen) {
    gs::Screen screen;
    // A drawable of 0 x 0 must not overwrite the size a new Screen starts with.
    gs::applyDrawableSize(screen, 0, 0, 400, 300);
    EXPECT_EQ(screen.width, 720);
    EXPECT_EQ(screen.height, 1280);
}

}  // namespace
