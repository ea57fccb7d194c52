/*
 * Checks what a finished match leaves in the saved preferences: the next level, level points,
 * match count and coins. Most tests store starting values, start a level and call the manager's
 * progression or panel methods directly, then read the preferences back. Values must be stored and
 * the scene patched before the start. Each table row runs in a restarted game, so no credit
 * carries over from the row before.
 */
#include <set>

#include "match/manager.h"
#include "match_fixture.h"

namespace {

using match_test::ArcadeMatch;

// The fixture's levels: 0 and 1 tutorials, 2 normal, 3 bonus, 4 normal without
// the match flag, 5 normal (the last).
constexpr int kNormalLevel = 2;
constexpr int kBonusLevel = 3;
constexpr int kPlainLevel = 4;
constexpr int kLastLevel = 5;

TEST_F(ArcadeMatch, LevelProgressionAdvancesTheIndexAndCarriesLevelPoints) {
    struct Case {
        const char* name;
        int levelNum, levelScore, nextLevelScore;
        int wantLevelNum, wantLevelScore, wantNextLevelScore, wantCurrentLevel, wantMatchNum;
    };
    // A match is worth 40 points. From 60 that makes exactly 100, which is a level-up with 0 left;
    // from 90 it makes 130 and 30 are kept. Each level-up raises the threshold by 100. From 500
    // the 440 left still exceed the new threshold of 200, yet one call gives only one level.
    const Case cases[] = {
        {"points below the threshold", kNormalLevel, 0, 100, 3, 40, 100, 0, 1},
        {"exactly the threshold gives 0", kNormalLevel, 60, 100, 3, 0, 200, 1, 1},
        {"the surplus carries over", kNormalLevel, 90, 100, 3, 30, 200, 1, 1},
        {"one level-up a call", kNormalLevel, 500, 100, 3, 440, 200, 1, 1},
        {"a level without the match flag advances the index only", kPlainLevel, 90, 100, 5, 90, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        game().prefs().setInt("levelScore", c.levelScore);
        game().prefs().setInt("nextLevelScore", c.nextLevelScore);
        startLevel(c.levelNum);
        manager().levelsAddition();
        EXPECT_EQ(pref("levelNum"), c.wantLevelNum);
        EXPECT_EQ(pref("levelScore"), c.wantLevelScore);
        EXPECT_EQ(pref("nextLevelScore"), c.wantNextLevelScore);
        EXPECT_EQ(pref("currentLevel"), c.wantCurrentLevel);
        EXPECT_EQ(pref("matchNum"), c.wantMatchNum);
    }
}

// A counter at the 32-bit top stays there instead of wrapping to a negative number.
TEST_F(ArcadeMatch, CountersAtTheirLimitsStayThere) {
    for (const char* key : {"levelScore", "nextLevelScore", "currentLevel", "matchNum", "totalCoins"})
        game().prefs().setInt(key, INT32_MAX);
    startLevel(kNormalLevel);
    // The label shows the stored count plus one, here a number above the 32-bit maximum, so the
    // sum must not be made in 32 bits.
    EXPECT_EQ(text("Hud/MatchNum"), "Match 2147483648");
    game().get("SearchPanel").setActive(true);  // the opponent search shows the player level
    game().frames(1);
    EXPECT_EQ(manager().playerLevel, INT32_MAX);
    // Opening the panel applies the win's progression and coins, and DoubleScore adds its bonus on
    // top, so totalCoins is pushed past its limit twice.
    manager().enableWinPanel();
    manager().DoubleScore();
    EXPECT_EQ(pref("levelScore"), 0) << "the top reaches the top threshold: a level-up";
    EXPECT_EQ(pref("nextLevelScore"), INT32_MAX);
    EXPECT_EQ(pref("currentLevel"), INT32_MAX);
    EXPECT_EQ(pref("matchNum"), INT32_MAX);
    EXPECT_EQ(pref("totalCoins"), INT32_MAX);
}

TEST_F(ArcadeMatch, AFirstMatchStoresTheLevelUpThresholdAndShowsMatchOne) {
    startLevel(kNormalLevel);
    // No threshold was stored before, so the start writes the default of 100. In the second half a
    // stored 300 is left as it is.
    EXPECT_EQ(pref("nextLevelScore"), 100);
    EXPECT_EQ(text("Hud/MatchNum"), "Match 1");
    restart();
    game().prefs().setInt("matchNum", 4);
    game().prefs().setInt("nextLevelScore", 300);
    startLevel(kNormalLevel);
    EXPECT_EQ(text("Hud/MatchNum"), "Match 5");
    EXPECT_EQ(pref("nextLevelScore"), 300);
}

TEST_F(ArcadeMatch, AfterTheLastLevelPlayGoesOnWithARandomLaterOneButNeverTheLast) {
    startLevel(kLastLevel);
    std::set<int> next;
    for (int i = 0; i < 60; ++i) {
        // levelsAddition overwrites the index, so every round sets it back to the last level
        // first.
        game().prefs().setInt("levelNum", kLastLevel);
        manager().levelsAddition();
        next.insert(pref("levelNum"));
    }
    // Only 3 and 4 may follow: the levels up to 2 do not return, and the last one is not repeated.
    // Both have to turn up in the 60 rounds.
    EXPECT_EQ(next, (std::set<int>{3, 4}));
}

TEST_F(ArcadeMatch, WithTooFewLevelsPlayStartsOverAfterTheLast) {
    match_test::patch(scene, "Manager", "Manager",
                      {{"levels", {match_test::level("tutorial.json"), match_test::level("normal.json")}}});
    // With two levels, index 1 is the last and there is no later level to draw from, so play
    // returns to 0 and a warning is logged.
    startLevel(1);
    manager().levelsAddition();
    EXPECT_EQ(pref("levelNum"), 0);
    EXPECT_TRUE(logged(gs::Log::Level::Warning, "only 2 levels"));
}

// A saved choice outside its list is used as the nearest end, with a warning; the store keeps it.
TEST_F(ArcadeMatch, SavedChoicesOutsideTheirListsAreBroughtIntoRange) {
    struct Case {
        const char* key;
        int stored;
        const char* wantLevel;
        const char* wantPuck;
        const char* wantTable;
    };
    // Index 50 becomes the last level, which is a normal one, and -2 becomes the first, a
    // tutorial. Puck 9 ends at puck_3 and table 7 at table_1, the ends of those lists.
    const Case cases[] = {
        {"levelNum", 50, "Normal", "puck_0", "table_0"},
        {"levelNum", -2, "Tutorial", "puck_0", "table_0"},
        {"puckNum", 9, "Normal", "puck_3", "table_0"},
        {"puckNum", -1, "Normal", "puck_0", "table_0"},
        {"tablenum", 7, "Normal", "puck_0", "table_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        restart();
        // A valid level is stored first; the rows that test levelNum itself overwrite it on the
        // next line. start() takes no level number, so the stored one stands.
        game().prefs().setInt("levelNum", kNormalLevel);
        game().prefs().setInt(c.key, c.stored);
        start();
        ASSERT_TRUE(manager().currentLevelInfo);
        EXPECT_EQ(manager().currentLevelInfo->gameObject().name(), c.wantLevel);
        EXPECT_NE(at<gs::Image>("Hud/PlayerLogo").sprite.path().find(c.wantPuck), std::string::npos);
        EXPECT_NE(manager().currentLevelInfo->table->sprite.path().find(c.wantTable), std::string::npos);
        EXPECT_TRUE(logged(gs::Log::Level::Warning, std::string("\"") + c.key + "\""));
        EXPECT_EQ(pref(c.key), c.stored);
    }
}

// The win's coins are credited with the level's progression when the win panel
// opens; the double reward adds its bonus once; leaving adds nothing more.
TEST_F(ArcadeMatch, AWinIsCreditedOnceWithItsProgression) {
    struct Case {
        const char* name;
        bool aracde;
        int levelNum;
        bool won, doubled, leaveTwice;
        int wantCoins;
    };
    // A win brings 50 coins, and the double reward adds 20 to make 70. The zeros show that leaving
    // without a win, a bonus level's panel and the two-player scene credit nothing here.
    const Case cases[] = {
        {"the win panel opens", true, kNormalLevel, true, false, false, 50},
        {"double reward, then leaving", true, kNormalLevel, true, true, false, 70},
        {"leaving twice before the scene changes", true, kNormalLevel, true, false, true, 50},
        {"leaving without a win", true, kNormalLevel, false, false, false, 0},
        {"a bonus level's panel", true, kBonusLevel, true, false, false, 0},
        {"the two-player scene", false, kNormalLevel, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        match_test::patch(scene, "Manager", "Manager", {{"aracde", c.aracde}});
        game().prefs().setInt("totalCoins", 0);
        startLevel(c.levelNum);
        if (c.won) manager().enableWinPanel();
        if (c.doubled) {
            // Called twice on purpose: the expected 70 allows for one bonus of 20, not two.
            manager().DoubleScore();
            manager().DoubleScore();
        }
        manager().loadArcadeScene();
        if (c.leaveTwice) manager().loadArcadeScene();
        EXPECT_EQ(pref("totalCoins"), c.wantCoins);
    }
}

TEST_F(ArcadeMatch, DoubleRewardHidesItsButtonAndStopsItsAnimation) {
    startLevel(kNormalLevel);
    manager().DoubleScore();
    EXPECT_FALSE(shown("WinPanel/DoubleReward/Button"));
    EXPECT_FALSE(at<gs::Animation>("WinPanel/DoubleReward").enabled());
    // This flag tells a granted reward from a refused one; the button and the animation end up the
    // same in both.
    EXPECT_TRUE(manager().screAdded);
}

TEST_F(ArcadeMatch, ARefusedRewardedVideoHidesTheButtonAndCreditsNothing) {
    startLevel(kNormalLevel);
    // A refused video must take the offer away just as a granted one does, but it leaves screAdded
    // unset and the coins at 0.
    manager().rewrdedAd();
    EXPECT_FALSE(shown("WinPanel/DoubleReward/Button"));
    EXPECT_FALSE(at<gs::Animation>("WinPanel/DoubleReward").enabled());
    EXPECT_FALSE(manager().screAdded);
    EXPECT_EQ(pref("totalCoins"), 0);
}

}  // namespace
