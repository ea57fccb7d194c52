#include "app/match_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/game_setup.h"
#include "common/pref_keys.h"
#include "match/autoplayer.h"
#include "menu/rate_us_popup.h"
#include "platform/core/world.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// Matches follow one another through the menu, and what a person would close
// on the way (the rate dialog that opens on the fourth visit to the menu)
// is closed, so the built-in player can go on shooting.
TEST(MatchChain, PlaysMatchesInARowThroughTheMenu) {
    Engine engine(TestGame::defaults());
    setupGame(engine, GameOptions{.autoplay = true, .matches = 5});
    std::ostringstream report;
    MatchChain* chain = engine.world().findObjectsOfType<MatchChain>().front();
    chain->report = &report;
    engine.prefStore().setInt(PrefKey::levelNum, 2);  // past the tutorials, which reload the table by themselves
    ASSERT_TRUE(engine.start("menu"));

    bool dialogOpened = false;
    while (!engine.quitRequested() && engine.world().time().time < 1200.0) {
        engine.runFrame();
        const RateUS_Popup* rate = RateUS_Popup::instance(engine.world());
        dialogOpened = dialogOpened || (rate && rate->popUp && rate->popUp->activeInHierarchy());
    }
    EXPECT_EQ(chain->played(), 5);
    EXPECT_TRUE(dialogOpened);
    const std::vector<MatchRecord>& records = engine.world().findObjectsOfType<Autoplayer>().front()->matches();
    ASSERT_EQ(records.size(), 1u) << "only the latest match's record is kept";
    EXPECT_GE(records.back().shots(), 3) << "the last match was played, not blocked";
    std::istringstream text(report.str());
    std::string first;
    std::getline(text, first);
    EXPECT_EQ(first.rfind("match 1 of 5: level 2 (Level1) ", 0), 0u) << first;
    const std::string all = report.str();
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 5);
    EXPECT_GT(engine.prefStore().getInt(PrefKey::levelNum), 2) << "progress moved on";
}

}  // namespace
}  // namespace gs::test
