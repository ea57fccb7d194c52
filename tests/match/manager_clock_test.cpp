/*
 * Checks the match clock, its label and warning sound, and the manager's sound effects. The tests
 * start a normal level, write the clock's fields directly and run a few frames, then read the
 * label, the flags and the clips heard. The sfx preference is stored before the level starts, and
 * 0 means effects are on.
 */
#include <algorithm>

#include "match/manager.h"
#include "match_fixture.h"
#include "platform/data/component_table.h"

namespace {

using match_test::ArcadeMatch;

constexpr int kNormalLevel = 2;

int timesPlayed(const gs::test::TestGame& game, const std::string& clip) {
    const auto clips = game.clipsHeard();
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
}

TEST_F(ArcadeMatch, WarningStartsOnTheFirstFrameAtOrBelowTenSecondsAndOnlyOnce) {
    startLevel(kNormalLevel);
    manager().runTime = true;
    // A frame lasts 1/60 second: 10.02 becomes 10.0033 and then 9.9867, so the second frame is the
    // first at or below ten.
    manager().time = 10.02f;
    game().frames(1);  // 10.0033: still above ten
    EXPECT_FALSE(manager().playTimeSound);
    game().frames(1);
    EXPECT_TRUE(manager().playTimeSound);
    EXPECT_TRUE(at<gs::AudioSource>("TimerSound").isPlaying());
    game().seconds(3);
    EXPECT_EQ(timesPlayed(game(), "warning"), 1);
}

TEST_F(ArcadeMatch, EffectsOffSilencesTheWarningButTimeOverStillMutesIt) {
    game().prefs().setInt("sfx", 1);
    startLevel(kNormalLevel);
    manager().runTime = true;
    manager().time = 0.5f;
    // The time left is half a second, well under the warning limit, so the silence comes from the
    // setting. The volume still drops to 0 when time runs out.
    game().seconds(1);
    EXPECT_TRUE(manager().timeOver);
    EXPECT_FALSE(manager().playTimeSound);
    EXPECT_TRUE(game().clipsHeard().empty());
    EXPECT_FLOAT_EQ(at<gs::AudioSource>("TimerSound").volume, 0.0f);
}

// The label shows the nearest whole second, halves to the even one, and is not held at 0.
TEST_F(ArcadeMatch, TimerLabelRoundsHalvesToEven) {
    startLevel(kNormalLevel);
    // The two halves go to different sides: 12.5 gives 12 and 13.5 gives 14. A value of -0.5 reads
    // "0" without a minus sign, and 59.99 already reads "60".
    const std::pair<float, const char*> cases[] = {{12.4f, "12"}, {12.5f, "12"}, {13.5f, "14"}, {0.4f, "0"},
                                                   {-0.5f, "0"},  {-0.6f, "-1"}, {59.99f, "60"}};
    for (const auto& [seconds, label] : cases) {
        manager().time = seconds;  // the clock is stopped: the label just shows the value
        game().frames(1);
        EXPECT_EQ(text("Hud/Timer"), label) << seconds;
    }
}

TEST_F(ArcadeMatch, AFrameThatOvershootsByMoreThanHalfASecondShowsMinusOne) {
    startLevel(kNormalLevel);
    manager().runTime = true;
    manager().time = 0.3f;
    // At 60 times the speed one frame takes a whole second, so 0.3 falls to -0.7 and rounds to -1.
    // By the second frame time is over and the label stays there instead of going on to -2.
    game().world().time().timeScale = 60.0f;  // one second a frame
    game().frames(1);
    EXPECT_EQ(text("Hud/Timer"), "-1");
    game().frames(1);
    EXPECT_TRUE(manager().timeOver);
    EXPECT_EQ(text("Hud/Timer"), "-1");
}

TEST_F(ArcadeMatch, SoundEffectsPlayOnlyWhileSfxReadsZero) {
    // The operations are invoked by these strings, so the spelling has to match the registered
    // names exactly.
    const std::pair<const char*, const char*> effects[] = {
        {"UISound", "tap"},          {"startSound", "start"},
        {"completeSound", "complete"}, {"coinSOund", "coin"},
        {"collidingSound", "collide"}, {"opponentSideSounterd", "opponentside"},
        {"whooshSOundlplay", "whoosh"},
    };
    for (int sfx : {0, 1}) {
        restart();
        game().prefs().setInt("sfx", sfx);
        startLevel(kNormalLevel);
        for (const auto& [operation, clip] : effects) {
            SCOPED_TRACE(operation);
            // Starting the level may already have made sounds, so each call is measured against
            // the count just before it.
            const size_t before = game().sounds().size();
            ASSERT_TRUE(gs::invokeOperation(manager(), operation));
            if (sfx == 1) {
                // With effects off the operation still succeeds but adds no sound.
                EXPECT_EQ(game().sounds().size(), before);
                continue;
            }
            ASSERT_EQ(game().sounds().size(), before + 1);
            EXPECT_EQ(game().sounds().back().clip, clip);
            EXPECT_EQ(game().sounds().back().source, "Manager");
            // The collision clip plays at half volume, the others at full.
            EXPECT_FLOAT_EQ(game().sounds().back().volume, std::string(clip) == "collide" ? 0.5f : 1.0f);
        }
    }
}

}  // namespace
