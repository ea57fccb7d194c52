// The shipped level templates follow the rules the match relies on.
#include <set>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

TEST(ShippedLevels, DressEveryPuckAndWireThemToTheLevelsOpponent) {
    // This table is a temporary, made just to count the templates; the loop then builds a new one
    // for each level.
    const size_t count = ArcadeTable().manager().levels.size();
    ASSERT_GE(count, 5u);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        ArcadeTable table({{"levelNum", index}});
        const LevelInfo& level = *table.manager().currentLevelInfo;
        SCOPED_TRACE(level.gameObject().name());
        // A level has either no opponent pucks or at least as many as the player.
        EXPECT_TRUE(level.enemyPucks.empty() || level.enemyPucks.size() >= level.playerPucks.size());
        EXPECT_EQ(static_cast<bool>(level.enemyManager), !level.bonus) << "bonus rounds carry no opponent";
        std::set<std::string> names;
        for (DragObject* puck : table.game().world().findObjectsOfType<DragObject>()) {
            // insert() reports false for a name already seen. A leaving puck is unlisted by its
            // name, so with a shared name the wrong one could be taken off.
            EXPECT_TRUE(names.insert(puck->gameObject().name()).second) << "the opponent tells pucks apart by name";
            EXPECT_EQ(puck->enemyManager.get(), level.enemyManager.get());
            // Without an opponent the pucks' shooting settings are not checked.
            if (level.enemyManager) {
                EXPECT_FALSE(puck->AiRefs.empty());
                EXPECT_EQ(puck->time, level.aiTime);
                EXPECT_EQ(puck->enemyShootDelay, level.enemyShootDelay);
            }
        }
        EXPECT_FALSE(table.game().log().contains(gs::Log::Level::Warning, "MATCH:")) << "loads without a warning";
    }
}

// A new player's first shot comes two or three seconds after the clock
// starts; the first match, to a single piece, must not be over before it.
TEST(ShippedLevels, TheFirstMatchIsWonByANewPlayersFirstShot) {
    constexpr int kFirstNormalLevel = 2;
    constexpr double kNewPlayersFirstShot = 2.5;  // seconds after the clock starts
    ArcadeTable table({{"levelNum", kFirstNormalLevel}});
    Manager& manager = table.manager();
    while (!manager.runTime && table.game().time() < 12.0) table.game().frames(1);
    // The wait above gives up at 12 s, well past the eight-second search, so a clock that never
    // starts fails here instead of hanging.
    ASSERT_TRUE(manager.runTime) << "the clock starts after the search";
    const double shootAt = table.game().time() + kNewPlayersFirstShot;
    while (table.game().time() < shootAt && !manager.gameOver) table.game().frames(1);
    ASSERT_EQ(manager.currentEnemyScore, 0) << "the opponent scored before the player's first shot";
    table.shoot("PlayerPuck3");
    // Gives the shot eight seconds to decide the match.
    const double until = table.game().time() + 8.0;
    while (!manager.gameOver && table.game().time() < until) table.game().frames(1);
    EXPECT_TRUE(manager.gameOver);
    // Equality shows that the match ended on reaching the target, with no further piece counted.
    EXPECT_EQ(manager.currentScorePlayer, manager.requriedToWin);
    EXPECT_LT(manager.currentEnemyScore, manager.requriedToWin);
}

}  // namespace
