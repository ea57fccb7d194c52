// "Watch again" on the arcade's end panels: the match just played comes back
// on the table under a replay mark, Skip and Escape end it, nothing saved
// changes, and the same panel shows again.
#include <gtest/gtest.h>

#include "match/match_pause.h"
#include "match/match_replay.h"
#include "platform/prefs/pref_store.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

constexpr double kSearchSeconds = 8.0;
const char* const kOverlay = "Canvas/Replay/Overlay";

MatchReplay& replay(ArcadeTable& table) { return table.game().component<MatchReplay>("Canvas/Replay"); }

// A match of the second normal level with a shot, ended by placing one side's pucks in the other's half.
void playTo(ArcadeTable& table, bool win) {
    table.game().seconds(kSearchSeconds + 0.5);
    table.shoot("PlayerPuck1");
    // A second of play after the shot gives the recording some movement before the pucks are
    // placed by hand.
    table.game().seconds(1.0);
    // A win becomes placeAll(false, 0.3f) and a loss placeAll(true, -2.0f). The 2.5 seconds after
    // it let the end panel open.
    table.placeAll(!win, win ? 0.3f : -2.0f);
    table.game().seconds(2.5);
}

TEST(MatchReplay, WatchAgainPlaysTheMatchBackChangesNothingSavedAndEndsOnTheSamePanel) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        ArcadeTable table({{"levelNum", 3}});
        playTo(table, win);
        const char* panel = win ? "Canvas/WinPanel" : "Canvas/LossPanel";
        ASSERT_TRUE(table.shown(panel));
        // Taken once the panel shows, so the result of the match is already in it and a difference
        // later can only come from the replay. The puck's position and the recorded length are
        // also read before the click, since the replay moves the table.
        const auto saved = table.game().prefs().all();
        const glm::vec3 end = table.position("EnemyPuck1");
        const float played = replay(table).recordedSeconds();
        EXPECT_GT(played, 3.0f);

        table.click(std::string(panel) + "/Card/WatchAgain");
        EXPECT_TRUE(replay(table).playing());
        EXPECT_TRUE(table.shown(kOverlay)) << "marked as a replay";
        EXPECT_EQ(table.text(std::string(kOverlay) + "/Mark/Label"), "Replay");
        EXPECT_FALSE(table.shown(panel));
        EXPECT_NE(table.position("EnemyPuck1"), end) << "back where the match started";
        // The score is played back too, so it starts again from nothing even after a win.
        EXPECT_EQ(table.text("Canvas/TopGameplay/PlayerSide/ScoreNumber"), "0");

        // Half a second more than the recording lasts, so the replay ends by itself here, without
        // Skip or Escape.
        table.game().seconds(played + 0.5);
        EXPECT_FALSE(replay(table).playing());
        EXPECT_FALSE(table.shown(kOverlay));
        EXPECT_TRUE(table.shown(panel)) << "the same panel again";
        // Exact on purpose: the pucks must be put back where they were, not merely come to rest
        // near it.
        EXPECT_EQ(table.position("EnemyPuck1"), end) << "the table as the match left it";
        EXPECT_EQ(table.game().prefs().all(), saved) << "no saved value changed";
    }
}

TEST(MatchReplay, SkipAndEscapeEndItAtOnceWithoutPausing) {
    ArcadeTable table({{"levelNum", 3}});
    playTo(table, false);
    const auto saved = table.game().prefs().all();
    // Both rounds use the same finished match. The second starts from the panel the first one
    // brought back, so ending a replay early must leave the recording fit to be watched again.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "Skip");
        table.click("Canvas/LossPanel/Card/WatchAgain");
        table.game().seconds(0.5);
        // Half a second is well inside the recording. This makes sure that the key or the button
        // ends the replay, and not its running out.
        ASSERT_TRUE(replay(table).playing());
        if (byKey) {
            table.game().input().injectKey(gs::Key::Escape, true);
            table.game().input().injectKey(gs::Key::Escape, false);
            table.game().frames(1);
        } else {
            table.click(std::string(kOverlay) + "/Skip");
        }
        EXPECT_FALSE(replay(table).playing());
        EXPECT_TRUE(table.shown("Canvas/LossPanel"));
        // Escape is also the pause key, so the press that ends the replay must not open the pause
        // as well.
        EXPECT_FALSE(table.game().component<MatchPause>("Canvas/Pause").paused);
    }
    EXPECT_EQ(table.game().prefs().all(), saved);
}

}  // namespace
