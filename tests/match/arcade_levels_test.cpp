// The shipped level templates follow the rules the match relies on.
#include <set>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;

// Loads the shipped levels one after another by stored index and checks the wiring between a
// level, its pucks and its opponent. A new template is covered as soon as it joins the manager's
// list.
TEST(ShippedLevels, DressEveryPuckAndWireThemToTheLevelsOpponent) {
    // This table exists only to count the levels; the loop builds a new one for each index.
    const size_t count = ArcadeTable().manager().levels.size();
    ASSERT_GE(count, 5u);
    for (int index = 0; index < static_cast<int>(count); ++index) {
        ArcadeTable table({{"levelNum", index}});
        const LevelInfo& level = *table.manager().currentLevelInfo;
        SCOPED_TRACE(level.gameObject().name());
        // A level has either no opponent pucks or at least as many as the player has.
        EXPECT_TRUE(level.enemyPucks.empty() || level.enemyPucks.size() >= level.playerPucks.size());
        EXPECT_EQ(static_cast<bool>(level.enemyManager), !level.bonus) << "bonus rounds carry no opponent";
        std::set<std::string> names;
        for (DragObject* puck : table.game().world().findObjectsOfType<DragObject>()) {
            EXPECT_TRUE(names.insert(puck->gameObject().name()).second) << "the opponent tells pucks apart by name";
            // In bonus rounds both sides of this comparison are null.
            EXPECT_EQ(puck->enemyManager.get(), level.enemyManager.get());
            if (level.enemyManager) {
                EXPECT_FALSE(puck->AiRefs.empty());
                EXPECT_EQ(puck->time, level.aiTime);
                EXPECT_EQ(puck->enemyShootDelay, level.enemyShootDelay);
            }
        }
        EXPECT_FALSE(table.game().log().contains(gs::Log::Level::Warning, "MATCH:")) << "loads without a warning";
    }
}

}  // namespace
