/*
 * Checks the two ways RealClock works: once set, it moves only by what it is given, and unset, it
 * follows the system clock. A headless game sets it from clockStart and advances it by each
 * frame's length.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

using namespace std::chrono_literals;
using gs::test::TestGame;

TEST(RealClock, AHeadlessRunStartsWhereToldAndMovesByTheFramesRealTime) {
    gs::EngineOptions options = TestGame::defaults();
    options.frameTime = 0.25f;
    options.clockStart = gs::RealClock::TimePoint(1'700'000'000s);
    TestGame game(options);
    gs::RealClock& clock = game.world().realClock();
    ASSERT_TRUE(clock.isSet());
    game.world().time().timeScale = 0.0f;  // a paused game still lives through real time
    // Eight frames of 0.25 s make exactly 2 s, since 0.25 has no rounding error in a float.
    game.frames(8);
    EXPECT_EQ(clock.now(), gs::RealClock::TimePoint(1'700'000'002s));
    clock.set(gs::RealClock::TimePoint(5s));
    clock.advance(-2s);
    EXPECT_EQ(clock.now(), gs::RealClock::TimePoint(3s)) << "a test may set it anywhere, also backwards";
}

TEST(RealClock, AnUnsetClockFollowsTheSystemAndIgnoresMoves) {
    gs::RealClock clock;
    clock.advance(100h);
    const auto system = std::chrono::system_clock::now();
    // Had the 100 hours counted, the difference would be far above the one minute allowed for a
    // slow run.
    EXPECT_LT(std::chrono::abs(clock.now() - system), 1min);
}

}  // namespace
