// The opponent's strength: chosen in the menu, scaling the level's pace, pause
// and aim, and one step easier after two losses in a row on one level.
#include <gtest/gtest.h>

#include "menu/strength_setting.h"
#include "platform/ui/text.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;
using gs::test::TestGame;

constexpr double kSearchSeconds = 8.0;

TEST(OpponentStrength, TheMenuSettingGoesRoundTheThreeAndIsKept) {
    TestGame game;
    game.prefs().setInt("isConsentYes", 1);
    game.load("menu");
    game.frames(2);
    EXPECT_EQ(game.component<gs::Text>("Canvas/SideMenu/StrengthCaption").text, "Opponent: Normal");
    StrengthSetting& setting = game.component<StrengthSetting>("Canvas/SideMenu/StrengthCaption");
    // Normal is stored as 1, so three steps from it give 2, 0 and 1: the setting wraps after Hard
    // and ends where it began.
    for (const auto& [word, stored] : {std::pair{"Hard", 2}, std::pair{"Easy", 0}, std::pair{"Normal", 1}}) {
        setting.next();
        EXPECT_EQ(game.component<gs::Text>("Canvas/SideMenu/StrengthCaption").text, std::string("Opponent: ") + word);
        EXPECT_EQ(game.prefs().getInt("opponentStrength"), stored);
    }
}

TEST(OpponentStrength, ScalesTheLevelsPacePauseAndAim) {
    struct Case {
        // Against the level's 8 and 1, Easy multiplies the pace by 1.6 and the delay by 2, Hard by
        // 0.7 and 0.5, and Normal leaves both alone. A larger pace value means a slower opponent.
        // Only Easy is given an aim miss.
        int stored;
        float pace, delay, miss;
        const char* line;
    };
    // Level1 plays its opponent at aiTime 8 and enemyShootDelay 1.
    for (const Case& c : {Case{0, 12.8f, 2.0f, 0.45f, "Easy opponent"}, Case{1, 8.0f, 1.0f, 0.0f, "Normal opponent"},
                          Case{2, 5.6f, 0.5f, 0.0f, "Hard opponent"}}) {
        // Both values are stored before the scene loads, because the puck gets its scaled numbers
        // as the level starts. levelNum 2 is Level1, and 3 further down is Level2.
        ArcadeTable table({{"levelNum", 2}, {"opponentStrength", c.stored}});
        const DragObject& puck = table.puck("EnemyPuck1");
        // The scaled values are float products such as 8 * 1.6, which need not equal the written
        // 12.8 bit for bit.
        EXPECT_FLOAT_EQ(puck.time, c.pace) << c.stored;
        EXPECT_FLOAT_EQ(puck.enemyShootDelay, c.delay) << c.stored;
        EXPECT_FLOAT_EQ(puck.aimMiss, c.miss) << c.stored;
        EXPECT_EQ(table.text("Canvas/SearchPanel/Strength"), c.line);
    }
}

TEST(OpponentStrength, TwoLossesInARowOnALevelEaseItsNextTryAndAWinRestoresTheChoice) {
    ArcadeTable table({{"levelNum", 3}, {"opponentStrength", 2}});
    TestGame* game = &table.game();
    for (int loss = 0; loss < 2; ++loss) {
        // Checked before each loss, so it also shows that a single loss changes nothing: the
        // second try is still Hard.
        EXPECT_EQ(table.manager().strength, OpponentStrength::Hard) << "try " << loss + 1;
        game->seconds(kSearchSeconds + 0.5);
        table.placeAll(true, -2.0f);
        game->seconds(2.5);
        ASSERT_TRUE(table.shown("Canvas/LossPanel"));
        // Retry plays the same level again, which keeps the two losses in a row on one level.
        table.click("Canvas/LossPanel/Card/Retry");
        game->frames(1);
    }
    EXPECT_EQ(table.manager().strength, OpponentStrength::Normal) << "one step easier";
    EXPECT_TRUE(table.manager().strengthEased);
    EXPECT_EQ(table.text("Canvas/SearchPanel/Strength"), "Easier opponent: Normal");
    // Normal scales by 1, so the level's value shows unchanged; at Hard it would be 3.5 * 0.7 =
    // 2.45.
    EXPECT_FLOAT_EQ(table.puck("EnemyPuck1").time, 3.5f) << "Level2's own pace";

    game->seconds(kSearchSeconds + 0.5);
    table.placeAll(false, 0.3f);
    game->seconds(2.5);
    ASSERT_TRUE(table.shown("Canvas/WinPanel"));
    // A win moves levelNum on, so it is set back before the load. On another level, Hard would say
    // nothing about the losses counted on this one.
    game->prefs().setInt("levelNum", 3);  // the same level once more
    game->engine().scenes().load("arcade");
    game->frames(2);
    EXPECT_EQ(table.manager().strength, OpponentStrength::Hard) << "the win restored the choice";
    EXPECT_FALSE(table.manager().strengthEased);
}

}  // namespace
