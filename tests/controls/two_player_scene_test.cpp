#include <gtest/gtest.h>

#include "controls/two_player_table.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace {

using controls_test::TwoPlayerTable;

// Two fingers at once: each pulls a puck of its own half against its own band
// in the same frames, and both let go in the same frame.
TEST(TwoPlayerScene, TwoFingersPullAndShootTwoPucksInTheSameFrames) {
    TwoPlayerTable table;
    table.down(1, table.at("NearPuck3"));
    table.down(2, table.at("FarPuck3"));
    table.game.frames(1);
    // Both pointers move in each of the twelve default steps, so the two drags truly overlap.
    table.glide({{1, {0.0f, -5.6f}}, {2, {0.0f, 5.6f}}});
    ASSERT_TRUE(table.puck("NearPuck3").slingBound) << "the near puck touches the near band";
    ASSERT_TRUE(table.puck("FarPuck3").slingBound) << "the far puck touches the far band";
    EXPECT_TRUE(table.game.get("Pucks/NearPuck3/Indicator0").activeSelf());
    EXPECT_TRUE(table.game.get("Pucks/FarPuck3/Indicator0").activeSelf()) << "a second-player puck in the far half shows indicator 0";
    // Both releases are queued before a single frame runs, which makes the two shots fall in the
    // same frame.
    table.up(1);
    table.up(2);
    table.game.frames(1);
    EXPECT_GT(table.velocity("NearPuck3").y, 5.0f) << "the first player's puck flies up the table";
    EXPECT_LT(table.velocity("FarPuck3").y, -5.0f) << "the second player's puck flies down the table";
    table.game.frames(6);
    EXPECT_GT(table.at("NearPuck3").y, -4.6f) << "on its way to the gap";
    EXPECT_LT(table.at("FarPuck3").y, 4.6f) << "on its way to the gap";
}

TEST(TwoPlayerScene, TheClockRunsAtOnceAndTheBarsShowBothChosenNamesAndPucks) {
    // The choices go through the constructor because they must be stored before the scene loads.
    // Number 4 becomes puck_04, 9 becomes puck_09 and table 2 becomes table_02.
    TwoPlayerTable table({{"p1Puck", 4}, {"p2Puck", 9}, {"tablenum", 2}});
    EXPECT_TRUE(table.manager().runTime);
    EXPECT_FALSE(table.manager().aracde);
    const auto spriteOf = [&](const std::string& path) { return table.game.component<gs::SpriteRenderer>(path).sprite.path(); };
    EXPECT_EQ(spriteOf("Pucks/NearPuck1"), "sprites/pucks/puck_04.png");
    EXPECT_EQ(spriteOf("Pucks/FarPuck3"), "sprites/pucks/puck_09.png");
    EXPECT_EQ(spriteOf("Table/TableZones/Table"), "sprites/tables/table_02.png");
}

// Each player reads the clock in their own bar, the far one turned with it.
TEST(TwoPlayerScene, BothPlayersSeeTheClock) {
    for (const char* scene : {"two_player", "two_player_flat"}) {
        SCOPED_TRACE(scene);
        TwoPlayerTable table({}, scene);
        table.game.seconds(3.0);
        const std::string near = table.game.component<gs::Text>("Canvas/NearPlayerBar/Clock/Timer").text;
        EXPECT_EQ(table.game.component<gs::Text>("Canvas/FarPlayerBar/Clock/Timer").text, near);
        EXPECT_NE(near, "90") << "the clock runs";
    }
}

// The level-up threshold is the arcade's: a two-player match stores none, and
// the arcade seeds its own, also over the 0 that two-player matches used to store.
TEST(TwoPlayerScene, LeavesTheLevelUpThresholdToTheArcade) {
    for (bool stalePlaceholder : {false, true}) {
        SCOPED_TRACE(stalePlaceholder ? "a 0 stored by an earlier version" : "a fresh store");
        TwoPlayerTable table;
        if (stalePlaceholder) table.game.prefs().setInt("nextLevelScore", 0);
        EXPECT_EQ(table.game.prefs().hasKey("nextLevelScore"), stalePlaceholder);
        table.game.prefs().setInt("levelNum", 2);
        table.game.engine().scenes().load("arcade");
        table.game.frames(2);
        EXPECT_EQ(table.game.prefs().getInt("nextLevelScore"), 30) << "the arcade scene's NextLevelScore";
    }
}

}  // namespace
