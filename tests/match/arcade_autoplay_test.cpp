// The built-in player through a whole first session, as
// `gapshot --headless --prefs NEW_FILE --scene arcade --autoplay --seed 7 --seconds 400 --inspect` runs it.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "match/autoplayer.h"
#include "match/manager.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "support/temp_folder.h"

namespace {

class FirstSession : public ::testing::Test {
protected:
    // As a fixture member it outlives the engine that play() hands to the test, so the store's
    // folder is still there while the engine shuts down.
    TempFolder dir;

    // A fresh store every time; returns the engine after 400 s of play.
    std::unique_ptr<gs::Engine> play() {
        // Needed when one test plays twice: the second run would otherwise go on from the progress
        // the first one stored.
        std::filesystem::remove_all(dir / "prefs");
        gs::EngineOptions options;
        options.headless = true;
        options.logToStderr = false;
        options.seed = 7;
        options.prefsFile = dir / "prefs" / "gapshot.db";
        auto engine = std::make_unique<gs::Engine>(options);
        setupGame(*engine, GameOptions{.autoplay = true});
        EXPECT_TRUE(engine->start("arcade"));
        engine->run(400.0, std::nullopt);
        return engine;
    }
};

std::vector<std::string> levelsPlayed(gs::Engine& engine) {
    std::vector<std::string> levels;
    // Asks the Autoplayers in the world as it is now. The levels before the last are listed too,
    // so their records have to survive the scene's reload between levels.
    for (const Autoplayer* player : engine.world().findObjectsOfType<Autoplayer>())
        for (const MatchRecord& match : player->matches()) levels.push_back(match.level());
    return levels;
}

TEST_F(FirstSession, PlaysBothTutorialsAndTheFirstMatchToItsEnd) {
    const auto engine = play();
    EXPECT_EQ(levelsPlayed(*engine), (std::vector<std::string>{"Tutorial1", "Tutorial2", "Level1"}));
    ASSERT_TRUE(Manager::instance(engine->world()));
    const Manager& manager = *Manager::instance(engine->world());
    // Either ending will do; the checks further down follow from the score.
    EXPECT_TRUE(manager.gameOver || manager.timeOver);
    EXPECT_FALSE(manager.runTime);

    // The report states what the manager decided, match by match.
    std::ostringstream report;
    writeDemoReport(report, engine->world());
    // The last "result: " in the report belongs to the match whose manager is still in the world.
    const std::string lastResult = report.str().substr(report.str().rfind("result: "));
    // rfind with position 0 tests for a prefix. The comma keeps a result text from matching a
    // longer one that begins the same way.
    EXPECT_EQ(lastResult.rfind(std::string("result: ") + resultText(manager.result) + ",", 0), 0u) << lastResult;
    for (const MatchRecord& match : engine->world().findObjectsOfType<Autoplayer>().front()->matches())
        if (match.level().starts_with("Tutorial")) {
            EXPECT_EQ(match.result(), MatchResult::won) << match.level();
        }

    gs::World& world = engine->world();
    // Decides the rest: two tutorials leave levelNum at 2, and a won match makes it 3, with 10
    // points of the 30 needed and 50 coins.
    const bool won = manager.currentScorePlayer >= manager.requriedToWin;
    EXPECT_EQ(world.find("Canvas/WinPanel")->activeSelf(), won);
    EXPECT_EQ(world.find("Canvas/LossPanel")->activeSelf(), !won);

    gs::PrefStore& prefs = engine->prefStore();
    EXPECT_EQ(prefs.getInt("levelNum"), won ? 3 : 2) << "only a win moves on";
    EXPECT_EQ(prefs.getInt("levelScore"), won ? 10 : 0) << "the tutorials are not matches";
    EXPECT_EQ(prefs.getInt("matchNum"), won ? 1 : 0);
    EXPECT_EQ(prefs.getInt("nextLevelScore"), 30);
    EXPECT_FALSE(prefs.hasKey("currentLevel")) << "10 points are short of a level-up";
    EXPECT_EQ(prefs.getInt("totalCoins"), won ? 50 : 0) << "a win's coins come with its progression";
}

TEST_F(FirstSession, EveryRunGivesTheSameDocument) {
    // The engine is a temporary destroyed at the end of this statement, so it is gone before the
    // next play() deletes its store.
    const std::string first = play()->inspect().dump(2);
    const std::string second = play()->inspect().dump(2);
    EXPECT_EQ(first, second);
}

}  // namespace
