// The built-in players' models: each plays at its own pace, and a second of
// play is the same second at any frame rate.
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "match/autoplayer.h"
#include "match/shot_gesture.h"
#include "platform/app/engine.h"
#include "support/test_game.h"

namespace {

// The game time of the first shot on the first normal level (its clock starts at 8 s).
double firstShot(const std::string& model, float frameTime) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = 3;
    options.frameTime = frameTime;
    options.prefInts = {{"levelNum", 2}};
    gs::Engine engine(options);
    setupGame(engine, GameOptions{.autoplay = true, .model = model});
    EXPECT_TRUE(engine.start("arcade"));
    engine.run(16.0, std::nullopt);
    std::ostringstream course;
    engine.world().findObjectsOfType<Autoplayer>().front()->matches().back().write(course);
    const std::string text = course.str();
    std::smatch shot;
    EXPECT_TRUE(std::regex_search(text, shot, std::regex(R"(shot \w+ at ([\d.]+) s)"))) << model << "\n" << text;
    return shot.empty() ? 0.0 : std::stod(shot[1]);
}

// Its reaction and its hand: from the clock's start to the first shot let go.
// (What follows depends on where the pucks bounce, which no two frame rates
// repeat exactly; tools/balance compares whole matches.)
TEST(PlayerModels, EachTakesItsOwnTimeWhateverTheFrameRate) {
    double later = 0.0;
    for (const char* model : {"expert", "average", "novice"}) {
        const double fast = firstShot(model, 1.0f / 60.0f);
        const double slow = firstShot(model, 1.0f / 30.0f);
        // The course shows tenths of a second; a frame of 1/30 s may fall either side.
        EXPECT_NEAR(fast, slow, 0.15) << model;
        EXPECT_GT(fast, later) << model << " is slower than the model before it";
        later = fast;
    }
}

// Seconds from the press to the let-go of one gesture stepped at `frameTime`,
// its band touched from the start.
double gestureSeconds(float frameTime) {
    gs::test::TestGame game;
    ShotGesture gesture;
    gesture.pace = {2000.0f, 360.0f, 0.05f};
    gesture.press(game.input(), {100.0f, 100.0f}, 300.0f, 400.0f);
    double seconds = 0.0;
    while (seconds < 2.0) {
        seconds += frameTime;
        if (gesture.step(game.input(), frameTime, true, [] { return 50.0f; })) break;
    }
    return seconds;
}

// A phase that ends within a frame hands the rest of it to the next, so the
// whole gesture is at most a frame longer at 30 frames a second than at 60.
TEST(PlayerModels, AGestureLastsAsLongAtThirtyFramesAsAtSixty) {
    const double fast = gestureSeconds(1.0f / 60.0f);
    const double slow = gestureSeconds(1.0f / 30.0f);
    EXPECT_NEAR(fast, 0.1 + 0.15 + 50.0 / 360.0 + 0.05, 2.0 / 60.0);
    EXPECT_NEAR(fast, slow, 1.0 / 30.0 + 1e-4);
}

}  // namespace
