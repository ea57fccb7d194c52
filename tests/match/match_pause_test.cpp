// The pause of a running match on the real scenes: Escape, the top bar's
// button and the game losing the focus stop the game clock; the panel resumes,
// restarts or leaves.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "match/match_pause.h"
#include "platform/app/engine.h"
#include "support/arcade_table.h"

namespace {

using gs::test::ArcadeTable;
using gs::test::TestGame;

// The match clock starts about this long after the arcade loads, so a wait that must end in a
// running match is this plus the play time wanted: 8.0 + 3.0 leaves three seconds of play behind
// it.
constexpr double kSearchSeconds = 8.0;
const char* const kPanel = "Canvas/Pause/Panel";
const char* const kPauseButton = "Canvas/Pause/PauseButton";

// Press and release go in together, so no key stays held and the next call counts as a new press.
// The frame that follows lets the game act on it before the caller checks anything.
void escape(TestGame& game) {
    game.input().injectKey(gs::Key::Escape, true);
    game.input().injectKey(gs::Key::Escape, false);
    game.frames(1);
}

TEST(MatchPause, StopsTheClockTheOpponentAndThePucksUntilResumed) {
    ArcadeTable table({{"levelNum", 3}});  // three pieces: the shot does not end the match
    TestGame& game = table.game();
    game.seconds(kSearchSeconds + 3.0);
    // The clock must be running here, or the equality after the 300 frames would hold without any
    // pause.
    ASSERT_TRUE(table.manager().runTime);
    // A shot of the player's in flight, and the opponent about to play.
    table.shoot("PlayerPuck1");
    escape(game);
    ASSERT_TRUE(table.shown(kPanel));
    EXPECT_FALSE(table.shown(kPauseButton));
    EXPECT_TRUE(game.engine().inspect()["paused"].get<bool>());

    const float timeLeft = table.manager().time;
    // Positions are matched by index below, so both searches must give the same objects in the
    // same order, and no puck may be created or destroyed in between.
    std::vector<glm::vec3> before;
    for (DragObject* d : game.world().findObjectsOfType<DragObject>()) before.push_back(d->transform().position());
    game.frames(300);
    // Compared exactly, because a paused clock may not lose even one frame; after the resume a
    // tolerance is used, as a second of frames need not add up to exactly 1.
    EXPECT_EQ(table.manager().time, timeLeft) << "the match clock waits";
    size_t i = 0;
    for (DragObject* d : game.world().findObjectsOfType<DragObject>())
        EXPECT_EQ(d->transform().position(), before[i++]) << d->gameObject().name() << " moved while paused";

    escape(game);
    EXPECT_FALSE(table.shown(kPanel));
    EXPECT_FALSE(game.engine().inspect()["paused"].get<bool>());
    game.seconds(1.0);
    EXPECT_NEAR(table.manager().time, timeLeft - 1.0f, 0.05f) << "and goes on from where it stood";
}

TEST(MatchPause, RestartPlaysTheSameLevelAgainAndMenuLeaves) {
    ArcadeTable table({{"levelNum", 3}});
    TestGame& game = table.game();
    game.seconds(kSearchSeconds + 2.0);
    table.click(kPauseButton);
    ASSERT_TRUE(table.shown(kPanel));
    table.click("Canvas/Pause/Panel/Card/Restart");
    game.frames(1);
    // The pause holds timeScale at 0. If leaving it did not bring back 1, game time in the
    // reloaded level would stand still.
    EXPECT_EQ(game.world().time().timeScale, 1.0f);
    EXPECT_EQ(table.pref("levelNum"), 3);
    EXPECT_TRUE(table.shown("Canvas/SearchPanel")) << "the level starts over with its search";
    EXPECT_FALSE(table.manager().runTime);
    EXPECT_FALSE(table.shown(kPanel));

    // The restarted level runs its own search, which has to be waited out again before a match can
    // be paused.
    game.seconds(kSearchSeconds + 1.0);
    escape(game);
    table.click("Canvas/Pause/Panel/Card/Menu");
    game.frames(1);
    // Index 1 is the menu scene.
    EXPECT_EQ(game.engine().scenes().currentIndex(), 1);
    EXPECT_EQ(game.world().time().timeScale, 1.0f);
}

TEST(MatchPause, LosingTheFocusPausesEveryKindOfMatch) {
    for (const char* scene : {"arcade", "two_player", "two_player_flat"}) {
        TestGame game;
        game.load(scene);
        // Two frames are far less than the search takes, so in the arcade this also covers a focus
        // lost before the clock runs.
        game.frames(2);
        game.input().injectFocusLost();
        game.frames(1);
        EXPECT_TRUE(game.get(kPanel).activeSelf()) << scene;
        EXPECT_EQ(game.world().time().timeScale, 0.0f) << scene;
        game.click("Canvas/Pause/Panel/Card/Resume");
        EXPECT_EQ(game.world().time().timeScale, 1.0f) << scene;
    }
}

TEST(MatchPause, ThereIsNothingToPauseOnceAnEndPanelShows) {
    ArcadeTable table({{"levelNum", 2}});
    TestGame& game = table.game();
    game.seconds(kSearchSeconds + 0.5);
    // With these arguments the match is lost; placeAll(false, 0.3f) is the call that wins one.
    table.placeAll(true, -2.0f);
    game.seconds(3.0);
    ASSERT_TRUE(table.shown("Canvas/LossPanel"));
    EXPECT_FALSE(table.shown(kPauseButton));
    // Both ways of pausing are tried before the checks, so either of them opening the panel or
    // stopping time would show.
    escape(game);
    game.input().injectFocusLost();
    game.frames(1);
    EXPECT_FALSE(table.shown(kPanel));
    EXPECT_EQ(game.world().time().timeScale, 1.0f);
}

// Scripted lines keep to the run's time, so a second Escape resumes.
TEST(MatchPause, ScriptedEscapesPauseAndResume) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "gapshot_pause_script.jsonl";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it.
    std::ofstream(script) << "{\"t\": 10, \"key\": \"escape\"}\n{\"t\": 13, \"key\": \"escape\"}\n";
    gs::EngineOptions options = TestGame::defaults();
    options.inputScript = script;
    options.prefInts = {{"levelNum", 2}};
    TestGame game(options);
    game.load("arcade");
    game.engine().run(12.0, std::nullopt);
    EXPECT_TRUE(game.engine().inspect()["paused"].get<bool>());
    const float timeLeft = Manager::instance(game.world())->time;
    // The argument is the run time to stop at, not a length. From 12 to 13 the match is still
    // paused, the second Escape comes at 13, and only 13 to 14 counts, which is why the clock
    // drops by one second and not two.
    game.engine().run(14.0, std::nullopt);
    EXPECT_FALSE(game.engine().inspect()["paused"].get<bool>());
    EXPECT_NEAR(Manager::instance(game.world())->time, timeLeft - 1.0f, 0.05f);
    std::filesystem::remove(script);
}

}  // namespace
