// The end panels say what their buttons do and do it: Retry plays the same
// level again, Continue goes on, the two-player Time Over names who led, and
// a tutorial's trainer is the same on the table and on the panel.
#include <gtest/gtest.h>

#include "match/avatar_finding.h"
#include "platform/ui/text.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;
using gs::test::TestGame;

constexpr double kSearchSeconds = 8.0;

// Puts all the opponent's pucks in the near half, where they count for the opponent, and then
// waits out the delay before the panel.
void lose(ArcadeTable& table) {
    table.placeAll(true, -2.0f);
    table.game().seconds(2.5);
}

TEST(EndPanels, RetryPlaysTheLostLevelAgainAndContinueTheNextOne) {
    ArcadeTable table({{"levelNum", 3}});
    // The search has to finish first, so that the pucks are moved during a running match.
    table.game().seconds(kSearchSeconds + 0.5);
    lose(table);
    ASSERT_TRUE(table.shown("Canvas/LossPanel"));
    EXPECT_EQ(table.text("Canvas/LossPanel/Card/Retry/Label"), "Retry");
    table.click("Canvas/LossPanel/Card/Retry");
    // The click only asks for the scene; the frame lets it load before the checks.
    table.game().frames(1);
    EXPECT_EQ(table.game().engine().scenes().currentName(), "arcade");
    // Still 3: losing and retrying must not move the player on.
    EXPECT_EQ(table.pref("levelNum"), 3);
    EXPECT_TRUE(table.shown("Canvas/SearchPanel")) << "straight to the level's search";

    // Retry starts the level from its search, so the full wait is needed again before this match
    // can be won.
    table.game().seconds(kSearchSeconds + 0.5);
    table.placeAll(false, 0.3f);
    table.game().seconds(2.5);
    ASSERT_TRUE(table.shown("Canvas/WinPanel"));
    table.click("Canvas/WinPanel/Card/Continue");
    table.game().frames(1);
    EXPECT_EQ(table.game().engine().scenes().currentName(), "arcade");
    // The scene's name is the same after Retry and after Continue, so the stored level is what
    // tells them apart.
    EXPECT_EQ(table.pref("levelNum"), 4) << "the next level";
}

TEST(EndPanels, ATutorialsTrainerIsTheSameOnTheTableAndOnTheLossPanel) {
    ArcadeTable table({{"levelNum", 1}});
    EXPECT_EQ(table.text("Canvas/TopGameplay/EnemySide/Name"), "Trainer");
    const Manager& manager = table.manager();
    // Reads the loss panel's fields through the component on the start screen, so no match has to
    // be lost to see them.
    const auto* finding = manager.startScreen->getComponent<AvatarFinding>();
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->EnnmyNameLoose->text, "Trainer");
    // Pictures are compared by path, which shows that both places use the same image.
    EXPECT_EQ(finding->gameOverlooseEnemyAvatr->sprite.path(), manager.enemyAvatar.path());
}

TEST(EndPanels, TheTwoPlayerTimeOverNamesWhoLedOrADraw) {
    struct Case {
        int first, second;
        const char* panel;
        const char* title;
        const char* beat;
    };
    // A lead for the first player opens the win panel and a lead for the second the loss panel. A
    // draw shares the loss panel and differs only in its words.
    for (const Case& c : {Case{2, 1, "WinPanel", "Time Over", "led against"}, Case{0, 1, "LossPanel", "Time Over", "led against"},
                          Case{1, 1, "LossPanel", "Draw", "level with"}}) {
        TestGame game;
        game.load("two_player");
        game.frames(2);
        Manager& manager = *Manager::instance(game.world());
        // Scores are added through the Manager directly, so no puck has to cross the table.
        for (int i = 0; i < c.first; ++i) manager.addCurrentScore();
        for (int i = 0; i < c.second; ++i) manager.addEnemyCurrentScore();
        // Every puck out of play, so the scores stand until the clock runs out.
        for (const char* puck : {"NearPuck1", "NearPuck2", "NearPuck3", "FarPuck1", "FarPuck2", "FarPuck3"})
            game.get(std::string("Pucks/") + puck).setActive(false);
        // Five frames at 60 a second last about 0.083 s, enough for the remaining 0.05 s to run
        // out and the panel to open.
        manager.time = 0.05f;
        game.frames(5);
        const std::string panel = std::string("Canvas/") + c.panel;
        // Stops here if the panel is not up, since the texts below would mean nothing on a hidden
        // panel.
        ASSERT_TRUE(game.get(panel).activeSelf()) << c.first << ":" << c.second;
        EXPECT_EQ(game.component<gs::Text>(panel + "/Card/Title").text, c.title) << c.first << ":" << c.second;
        EXPECT_EQ(game.component<gs::Text>(panel + "/Card/Beat").text, c.beat) << c.first << ":" << c.second;
    }
}

}  // namespace
