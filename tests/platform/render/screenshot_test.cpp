/*
 * Runs the demo scene headless through TestGame and reads back the PNG files that the engine
 * writes. One test saves a picture on request and counts its colours; the other plans shots in the
 * options, which must be filled in before the game is built, and then steps time past them.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "support/frame_pixels.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// Looks at every fourth pixel both ways, so the count is a lower bound on the frame's colours.
size_t distinctColours(const gs::test::Frame& frame) {
    std::set<Uint32> colours;
    for (int y = 0; y < frame.height; y += 4)
        for (int x = 0; x < frame.width; x += 4) colours.insert(frame.pixels[static_cast<size_t>(y * frame.width + x)]);
    return colours.size();
}

TEST(Screenshot, HeadlessDemoSceneIsDrawnIntoAPng) {
    const TempFolder scratch;
    TestGame game;
    game.load(std::string(GAPSHOT_TEST_DATA) + "/render/demo.json");
    game.seconds(1);
    const auto file = scratch / "demo.png";
    ASSERT_TRUE(game.engine().saveScreenshot(file));
    EXPECT_GT(distinctColours(gs::test::readPng(file)), 500u) << "pictures, text and gradients, not a blank frame";
}

TEST(Screenshot, PlannedShotsAreTakenOnTheFrameThatReachesTheirTime) {
    gs::EngineOptions options = TestGame::defaults();
    options.width = 360;
    options.height = 640;
    const TempFolder scratch;
    const auto early = scratch / "early.png", late = scratch / "late.png";
    options.screenshotsAt = {{0.5, early}, {2.0, late}};
    TestGame game(options);
    game.load(std::string(GAPSHOT_TEST_DATA) + "/render/demo.json");
    game.seconds(1);
    EXPECT_TRUE(std::filesystem::exists(early));
    EXPECT_FALSE(std::filesystem::exists(late));
    // The two steps of one second add up to the 2.0 at which the late shot is due.
    game.seconds(1);
    EXPECT_TRUE(std::filesystem::exists(late));
    const gs::test::Frame shot = gs::test::readPng(late);
    EXPECT_EQ(shot.width, 360);
    EXPECT_EQ(shot.height, 640);
}

}  // namespace
