/*
 * Plays the downloads scene from start to finish against a local server. The fixture serves both
 * packs and makes a game with an empty cache folder; each test then loads the scene, runs frames
 * until both lists have settled and looks at what the player would see. The three tests cover a
 * first visit, a second one served from the cache, and a server that is down and comes back.
 */
#include <gtest/gtest.h>

#include "download_lists.h"
#include "flow/load_asset_bundles.h"
#include "platform/bundles/pack_writer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "support/pack_server.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// The shipped downloads scene against a server of the shipped packs, made
// from their folders as the pack builder makes them.
class DownloadsScene : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the game goes first, while its server and cache
    // folder still exist. Keep game last.
    TempFolder folder;
    PackServer server;
    std::unique_ptr<TestGame> game;

    // The packs must be served and the options filled in before the game is made, as the game is
    // given its server address and cache folder only here.
    void SetUp() override {
        for (const char* pack : {"showcase", "arena"})
            server.serve(std::string("/") + pack + ".zip",
                         PackWriter::fromFolder(defaultAssetsRoot() / "packs" / pack).bytes());
        EngineOptions options = TestGame::defaults();
        options.bundleCache = folder / "cache";
        options.packServer = server.url("/");
        game = std::make_unique<TestGame>(options);
    }

    // Looks at the whole chain of parents, so an active object under a hidden panel counts as not
    // shown.
    bool shown(const std::string& path) const { return game->get(path).activeInHierarchy(); }
    // Settled covers failure too: a list that stopped at a failed download also ends the wait, so
    // each test has to check which of the two happened.
    void runUntilSettled() { ASSERT_TRUE(runUntilListsSettle(*game, {"ShowcaseDownload", "ArenaDownload"})); }
};

TEST_F(DownloadsScene, BothPacksArriveTheShowcaseAppearsAndTheArenaOpens) {
    game->load("downloads");
    runUntilSettled();
    EXPECT_FALSE(shown("ErrorCanvas/ErrorPanel"));
    for (const char* row : {"Canvas/ShowcaseRow", "Canvas/ArenaRow"}) {
        EXPECT_EQ(game->component<Text>(std::string(row) + "/Percent").text, "100%") << row;
        EXPECT_FALSE(shown(std::string(row) + "/Downloading")) << row;
    }
    EXPECT_TRUE(shown("Canvas/ShowcaseRow/Ready"));
    EXPECT_TRUE(shown("Canvas/ArenaRow/Ready"));
    for (const char* picture : {"ShowcaseTables/Card/Velvet", "ShowcasePucks/Card/Violet"})
        EXPECT_TRUE(game->component<Image>(picture).sprite) << picture;

    // An ASSERT, because the click below only makes sense on a button that is showing.
    ASSERT_TRUE(shown("Canvas/PlayArena"));
    game->click("Canvas/PlayArena");
    game->frames(1);
    EXPECT_EQ(game->engine().scenes().currentName(), "bonus_arena");
    EXPECT_EQ(game->component<SpriteRenderer>("Table/TableZones/Table").sprite.path(), "sprites/table_arena.png");
}

TEST_F(DownloadsScene, ASecondVisitTakesBothPacksFromTheCacheAtOnce) {
    game->load("downloads");
    runUntilSettled();
    // Taken before the second visit, so an equal count at the end proves that neither pack was
    // requested again.
    const int requests = server.requests();
    game->engine().scenes().load("downloads");
    game->frames(3);  // loaded at the end of the first; each list takes its pack in the next two
    EXPECT_TRUE(shown("Canvas/PlayArena"));
    EXPECT_TRUE(shown("Canvas/ShowcaseRow/Ready"));
    EXPECT_TRUE(game->find("ShowcaseTables"));
    EXPECT_EQ(server.requests(), requests);
}

TEST_F(DownloadsScene, WithoutTheServerTheErrorPanelShowsAndRetryFinishesOnceItIsBack) {
    // Stopped before the scene loads, so both lists fail on their very first download.
    server.stop();
    game->load("downloads");
    runUntilSettled();
    EXPECT_TRUE(shown("ErrorCanvas/ErrorPanel"));
    EXPECT_FALSE(shown("Canvas/PlayArena"));
    for (const char* row : {"Canvas/ShowcaseRow", "Canvas/ArenaRow"}) {
        EXPECT_TRUE(shown(std::string(row) + "/Failed")) << row;
        EXPECT_FALSE(shown(std::string(row) + "/Downloading")) << row << " still says it downloads behind the error";
    }

    // The same game and scene carry on, so finishing now depends on Retry alone and not on a fresh
    // load.
    server.start();
    game->click("ErrorCanvas/ErrorPanel/Card/Retry");
    runUntilSettled();
    EXPECT_FALSE(shown("ErrorCanvas/ErrorPanel"));
    EXPECT_TRUE(shown("Canvas/PlayArena"));
    EXPECT_TRUE(game->find("ShowcasePucks"));
}

}  // namespace
}  // namespace gs::test
