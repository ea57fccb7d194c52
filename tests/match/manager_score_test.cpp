/*
 * Checks scoring and the ways a match ends: by win, by loss and by time. The tests add points
 * through the manager's methods or set the clock by hand, then advance time past the panels' delay
 * and read panels, labels and preferences. A decided score stops the clock at once but opens its
 * panel about two seconds later, while time over opens its panel in the same frame. Whichever end
 * comes first settles the match.
 */
#include <functional>

#include "match/manager.h"
#include "match_fixture.h"

namespace {

using match_test::ArcadeMatch;

constexpr int kNormalLevel = 2;  // three pieces win it
constexpr int kBonusLevel = 3;

TEST_F(ArcadeMatch, ScoresStayWithinZeroAndTheTargetAndEveryOperationWritesItsBar) {
    startLevel(kNormalLevel);
    ASSERT_EQ(manager().requriedToWin, 3);
    struct Step {
        void (Manager::*op)();
        int player, enemy;
    };
    // The removals at 0 leave 0, and a point beyond the target of 3 leaves 3. The final removal
    // gives 2, which shows that the extra point was dropped and not stored up.
    const Step steps[] = {
        {&Manager::removeCurrentScore, 0, 0}, {&Manager::removeEnemyScore, 0, 0}, {&Manager::addCurrentScore, 1, 0},
        {&Manager::addEnemyCurrentScore, 1, 1}, {&Manager::addEnemyCurrentScore, 1, 2}, {&Manager::removeEnemyScore, 1, 1},
        {&Manager::addCurrentScore, 2, 1},      {&Manager::addCurrentScore, 3, 1},      {&Manager::addCurrentScore, 3, 1},
        {&Manager::removeCurrentScore, 2, 1},
    };
    for (const Step& step : steps) {
        // A bar that shows something else proves the operation wrote it, even when the score did not move.
        at<gs::Image>("Hud/PlayerBar").fillAmount = 0.5f;
        at<gs::Image>("Hud/EnemyBar").fillAmount = 0.5f;
        (manager().*step.op)();
        EXPECT_EQ(manager().currentScorePlayer, step.player);
        EXPECT_EQ(manager().currentEnemyScore, step.enemy);
        const bool playerOp = step.op == &Manager::addCurrentScore || step.op == &Manager::removeCurrentScore;
        const std::string bar = playerOp ? "Hud/PlayerBar" : "Hud/EnemyBar";
        // The score is shown as a share of the target, so 2 points fill two thirds. No number of
        // thirds equals the 0.5 set beforehand, so a bar that was not written is caught at every
        // step.
        EXPECT_FLOAT_EQ(at<gs::Image>(bar).fillAmount, (playerOp ? step.player : step.enemy) / 3.0f);
    }
    EXPECT_EQ(text("Hud/PlayerScore"), "2");
    EXPECT_EQ(text("Hud/EnemyScore"), "1");
}

TEST_F(ArcadeMatch, MissingScoreLabelsAreSkippedAndTheBarsStillMove) {
    // The labels are removed from the scene before it starts, so the manager runs without them
    // from its first frame.
    match_test::patch(scene, "Manager", "Manager", {{"PlayerScore", nullptr}, {"EnemmyScore", nullptr}});
    startLevel(kNormalLevel);
    // Drops the lines logged during the start, so the last check covers only the two scoring
    // calls.
    game().log().clearLines();
    manager().addCurrentScore();
    manager().addEnemyCurrentScore();
    EXPECT_FLOAT_EQ(at<gs::Image>("Hud/PlayerBar").fillAmount, 1 / 3.0f);
    EXPECT_FLOAT_EQ(at<gs::Image>("Hud/EnemyBar").fillAmount, 1 / 3.0f);
    EXPECT_TRUE(game().log().lines().empty());
}

TEST_F(ArcadeMatch, WinStopsTheClockAndOpensTheWinPanelTwoSecondsLater) {
    startLevel(kNormalLevel);
    manager().runTime = true;
    // Nine seconds are below the warning limit, so one frame starts the timer sound that the win
    // then has to stop.
    manager().time = 9.0f;
    game().frames(1);
    ASSERT_TRUE(at<gs::AudioSource>("TimerSound").isPlaying());
    for (int i = 0; i < 3; ++i) manager().addCurrentScore();
    EXPECT_FALSE(manager().runTime);
    EXPECT_TRUE(manager().gameOver);
    EXPECT_TRUE(shown("Celebration"));
    EXPECT_FALSE(at<gs::AudioSource>("TimerSound").isPlaying());
    EXPECT_FLOAT_EQ(at<gs::AudioSource>("TimerSound").volume, 0.0f);
    game().seconds(1.9);
    EXPECT_FALSE(shown("WinPanel"));
    game().seconds(0.2);
    EXPECT_TRUE(shown("WinPanel"));
    // The frame before the win left 8.98, which rounds to 9. A clock that had run on for the 2.1
    // seconds would show 7.
    EXPECT_EQ(text("Hud/Timer"), "9");  // the clock stopped where the win found it
}

TEST_F(ArcadeMatch, LossByScoreKeepsTheWarningGoingAndTheLevel) {
    startLevel(kNormalLevel);
    manager().runTime = true;
    manager().time = 9.0f;
    game().frames(1);
    for (int i = 0; i < 3; ++i) manager().addEnemyCurrentScore();
    EXPECT_FALSE(manager().runTime);
    EXPECT_TRUE(manager().gameOver);
    EXPECT_FALSE(manager().timeOver);
    // The status text is set at once, although the panel itself opens only after the delay.
    EXPECT_EQ(text("FailedPanel/Status"), "Match Loose");
    // Unlike a win, a loss by score does not silence the timer sound.
    EXPECT_TRUE(at<gs::AudioSource>("TimerSound").isPlaying());
    game().seconds(2.1);
    EXPECT_TRUE(shown("FailedPanel"));
    EXPECT_FALSE(shown("WinPanel"));
    // A loss applies no progression, so the same level is played again.
    EXPECT_EQ(pref("levelNum"), kNormalLevel);
    EXPECT_EQ(game().clipsHeard().back(), "normalover");
}

// Pieces arriving after the match was decided change the score only.
TEST_F(ArcadeMatch, TheEndStepsRunOncePerMatch) {
    struct Case {
        const char* name;
        std::function<void(Manager&)> events;
        bool winPanel, failPanel;
    };
    // Each row lets one end happen and then provokes another. The loss row even takes the opponent
    // below the target and back to 3, so the target is reached twice. The last row starts the
    // clock at zero after a win, which must not turn into time over.
    const Case cases[] = {
        {"two winning pieces", [](Manager& m) { for (int i = 0; i < 4; ++i) m.addCurrentScore(); }, true, false},
        {"win, then the opponent reaches the target",
         [](Manager& m) {
             for (int i = 0; i < 3; ++i) m.addCurrentScore();
             for (int i = 0; i < 3; ++i) m.addEnemyCurrentScore();
         },
         true, false},
        {"loss, then the player reaches the target",
         [](Manager& m) {
             for (int i = 0; i < 3; ++i) m.addEnemyCurrentScore();
             m.removeEnemyScore();
             m.addEnemyCurrentScore();
             for (int i = 0; i < 3; ++i) m.addCurrentScore();
         },
         false, true},
        {"win before the clock started, then time over",
         [](Manager& m) {
             for (int i = 0; i < 3; ++i) m.addCurrentScore();
             m.runTime = true;
             m.time = 0.0f;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        startLevel(kNormalLevel);
        c.events(manager());
        // Longer than the two-second delay, so a second panel would have opened by now if it had
        // been scheduled.
        game().seconds(2.5);
        EXPECT_EQ(shown("WinPanel"), c.winPanel);
        EXPECT_EQ(shown("FailedPanel"), c.failPanel);
        EXPECT_FALSE(manager().timeOver);
        // The progression of a win is applied once: one level on, one match counted.
        EXPECT_EQ(pref("levelNum"), c.winPanel ? kNormalLevel + 1 : kNormalLevel);
        EXPECT_EQ(pref("matchNum"), c.winPanel ? 1 : 0);
        // One win is worth 40 points; 80 would mean the progression ran twice.
        EXPECT_EQ(pref("levelScore"), c.winPanel ? 40 : 0);
    }
}

TEST_F(ArcadeMatch, TimeOverOpensItsPanelAtOnce) {
    struct Case {
        int levelNum;
        const char* panel;
        const char* otherPanel;
    };
    // Both kinds of level end the same way and differ only in the panel. The status text of the
    // failed panel is written in the bonus level too, where that panel stays hidden.
    for (const Case c : {Case{kNormalLevel, "FailedPanel", "BonusPanel"}, Case{kBonusLevel, "BonusPanel", "FailedPanel"}}) {
        SCOPED_TRACE(c.panel);
        restart();
        startLevel(c.levelNum);
        manager().runTime = true;
        manager().time = 0.0f;
        game().frames(1);
        EXPECT_TRUE(manager().timeOver);
        EXPECT_FALSE(manager().gameOver);  // pucks keep moving after time over
        EXPECT_FALSE(manager().runTime);
        EXPECT_TRUE(shown(c.panel));
        EXPECT_FALSE(shown(c.otherPanel));
        EXPECT_EQ(text("FailedPanel/Status"), "Time Over");
        // Running out of time does not advance the level, not even a bonus one.
        EXPECT_EQ(pref("levelNum"), c.levelNum);
        EXPECT_EQ(game().clipsHeard().back(), "timeover");
    }
}

TEST_F(ArcadeMatch, BonusWinShowsTheCoinsPickedUpAndAdvancesTheLevel) {
    startLevel(kBonusLevel);
    // Set by hand, as no coin is picked up here; the panel has to show this count. Two points are
    // enough to win the bonus level.
    manager().coinsCollected = 4;
    manager().addCurrentScore();
    manager().addCurrentScore();
    game().seconds(2.1);
    EXPECT_TRUE(shown("BonusPanel"));
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_EQ(text("BonusPanel/Coins"), "Coins Collected 4");
    EXPECT_EQ(pref("levelNum"), kBonusLevel + 1);
}

TEST_F(ArcadeMatch, WinPanelShowsBothLevels) {
    startLevel(kNormalLevel);
    // Both levels are set before the winning point, because no opponent search runs here to fill
    // them in.
    manager().playerLevel = 3;
    manager().EnemyLevel = 12;
    for (int i = 0; i < 3; ++i) manager().addCurrentScore();
    game().seconds(2.1);
    EXPECT_EQ(text("WinPanel/PlayerLevel"), "3");
    EXPECT_EQ(text("WinPanel/EnemyLevel"), "12");
    EXPECT_EQ(game().clipsHeard().back(), "complete");
}

TEST_F(ArcadeMatch, TwoPlayerWinOpensThePanelWithoutProgression) {
    // No level is chosen in this scene, so the target of 2 comes from the manager's own field.
    match_test::patch(scene, "Manager", "Manager", {{"aracde", false}, {"requriedToWin", 2}});
    start();
    manager().addCurrentScore();
    manager().addCurrentScore();
    game().seconds(2.1);
    EXPECT_TRUE(shown("WinPanel"));
    // Here a win leaves gameOver unset, unlike in the arcade scene.
    EXPECT_FALSE(manager().gameOver);
    EXPECT_EQ(text("WinPanel/PlayerLevel"), "");
    // The keys must be absent altogether, which is stricter than reading 0: neither the start nor
    // the win may write them.
    EXPECT_FALSE(game().prefs().hasKey("levelNum"));
    EXPECT_FALSE(game().prefs().hasKey("matchNum"));
}

}  // namespace
