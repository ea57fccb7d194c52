/*
 * Runs a game without a window, saves its frames as PNG files and loads them again to check what
 * was drawn and when. One test asks for a picture directly and counts its colours; the other plans
 * two shots in the options and steps game time past each. Both write into a scratch folder that is
 * deleted when the test ends.
 */
#include <filesystem>
#include <set>

#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/window_system.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// A folder of its own for each test, removed afterwards.
struct Scratch {
    // The process id keeps test runs going on at the same time out of each other's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gapshot_shots_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::filesystem::path operator()(const std::string& name) const { return dir / name; }
};

// Samples every fourth pixel in both directions, which is enough to tell a drawn scene from a
// blank one. A file that cannot be loaded counts as 0 colours and so fails the caller's check.
size_t distinctColours(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 4)
        for (int x = 0; x < s->w; x += 4) colours.insert(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
    SDL_FreeSurface(s);
    return colours.size();
}

TEST(Screenshot, HeadlessDemoSceneIsDrawnIntoAPng) {
    const Scratch scratch;
    TestGame game;
    game.load(std::string(GAPSHOT_TEST_DATA) + "/render/demo.json");
    game.seconds(1);
    const auto file = scratch("demo.png");
    ASSERT_TRUE(game.engine().saveScreenshot(file));
    EXPECT_GT(distinctColours(file), 500u) << "pictures, text and gradients, not a blank frame";
}

TEST(Screenshot, PlannedShotsAreTakenOnTheFrameThatReachesTheirTime) {
    gs::EngineOptions options = TestGame::defaults();
    options.width = 360;
    options.height = 640;
    const Scratch scratch;
    const auto early = scratch("early.png"), late = scratch("late.png");
    options.screenshotsAt = {{0.5, early}, {2.0, late}};
    TestGame game(options);
    game.load(std::string(GAPSHOT_TEST_DATA) + "/render/demo.json");
    // One second passes the shot planned for 0.5 but not the one for 2.0, which the next second
    // reaches.
    game.seconds(1);
    EXPECT_TRUE(std::filesystem::exists(early));
    EXPECT_FALSE(std::filesystem::exists(late));
    game.seconds(1);
    EXPECT_TRUE(std::filesystem::exists(late));
    SDL_Surface* shot = IMG_Load(late.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 360);
    EXPECT_EQ(shot->h, 640);
    SDL_FreeSurface(shot);
}

}  // namespace
