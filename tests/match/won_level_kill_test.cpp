// A won match killed right after each write it makes: every reopened store
// holds the progress from before the win, after the win panel or after the
// double reward, never a part of one and a part of another.
#include <algorithm>
#include <map>
#include <vector>

#include "match/manager.h"
#include "match_fixture.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "support/kill_at_each_write.h"

namespace {

namespace fs = std::filesystem;
using Progress = std::map<std::string, int>;

const char* const kProgressKeys[] = {"levelNum",    "levelScore", "nextLevelScore",
                                     "currentLevel", "matchNum",   "totalCoins"};

// A normal level with the match flag, 90 of 100 points: this win levels up.
const Progress kBeforeTheWin{{"levelNum", 2},     {"levelScore", 90}, {"nextLevelScore", 100},
                             {"currentLevel", 0}, {"matchNum", 4},    {"totalCoins", 10}};
const Progress kAfterTheWinPanel{{"levelNum", 3},     {"levelScore", 30}, {"nextLevelScore", 200},
                                 {"currentLevel", 1}, {"matchNum", 5},    {"totalCoins", 60}};
Progress afterTheDoubleReward() {
    Progress progress = kAfterTheWinPanel;
    progress["totalCoins"] += 20;
    return progress;
}

std::string text(const Progress& progress) {
    std::string result;
    for (const auto& [key, value] : progress) result += key + "=" + std::to_string(value) + " ";
    return result;
}

Progress progressIn(const fs::path& file, gs::Log& log) {
    auto store = gs::PrefStore::openFile(file, log);
    Progress progress;
    for (const char* key : kProgressKeys) progress[key] = store->getInt(key);
    return progress;
}

// Wins the level, watches the double reward, leaves.
void winAndLeave(const fs::path& file, int killAt) {
    gs::test::TestGame game(gs::test::onStoreFile(gs::test::TestGame::withTestData(), file));
    gs::test::killAtWrite(game.prefs(), killAt);
    game.loadJson(match_test::fixture("arcade.json").dump());
    game.frames(1);
    Manager& manager = *Manager::instance(game.world());
    manager.currentScorePlayer = manager.requriedToWin - 1;
    manager.addCurrentScore();
    game.seconds(2.5);  // the win panel opens
    manager.DoubleScore();
    manager.loadArcadeScene();
}

TEST(WonLevelKill, EveryKillLeavesWholeProgress) {
    const std::vector<Progress> wholeStates{kBeforeTheWin, kAfterTheWinPanel, afterTheDoubleReward()};
    std::vector<size_t> seen;  // index into wholeStates, one a run
    const auto prepare = [](const fs::path& file) {
        gs::Log log;
        auto store = gs::PrefStore::openFile(file, log);
        store->transaction([&] {
            for (const auto& [key, value] : kBeforeTheWin) store->setInt(key, value);
        });
    };
    gs::test::killAtEachWrite(40, prepare, winAndLeave, [&](const gs::test::KillRun& run) {
        gs::Log log;
        const Progress reopened = progressIn(run.file, log);
        EXPECT_TRUE(log.lines().empty()) << "the file opened cleanly";
        const auto whole = std::find(wholeStates.begin(), wholeStates.end(), reopened);
        ASSERT_NE(whole, wholeStates.end()) << "a mix of old and new progress: " << text(reopened);
        seen.push_back(static_cast<size_t>(whole - wholeStates.begin()));
        if (run.finished) {
            EXPECT_EQ(seen.back(), 2u);
        }
    });
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "progress never went back";
    EXPECT_EQ(seen.front(), 0u) << "the first kill lands inside the win's transaction";
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1u), seen.end()) << "a kill landed between the two actions";
}

}  // namespace
