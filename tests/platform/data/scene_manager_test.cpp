/*
 * Loads and replaces scenes in a small game built on fixture files, by number, name or path, at
 * once, at the end of a frame or over several frames. Tests act through the SceneManager, the game
 * helper or a component, step frames where the load needs them, and then look from two sides: at
 * what the manager calls current and at the objects really in the world. A load that fails must
 * leave both as they were.
 */
#include "platform/data/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "support/fields.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// A game whose build list is good/settings.json: 0 alpha, 1 beta.
class Scenes : public ::testing::Test {
protected:
    TestGame game{onFixtures("good")};
    // These references are taken from game, so game has to stay declared above them; members are
    // built in order of declaration.
    World& world = game.world();
    SceneManager& scenes = game.engine().scenes();
};

TEST_F(Scenes, LoadByNumberNameOrFile) {
    struct Case {
        std::string target;
        // Position in the build list, or -1 for a scene that can be loaded but is not in that
        // list.
        int index;
        const char* name;
        const char* root;
    };
    const Case cases[] = {
        {"1", 1, "beta", "Beta"},
        {"alpha", 0, "alpha", "Alpha"},
        {"scenes/beta.json", 1, "beta", "Beta"},
        {fixtures("good/scenes/alpha.json").string(), 0, "alpha", "Alpha"},
        {"scenes/extra.json", -1, "extra", "Extra"},
    };
    // All cases share one game and neighbouring cases name different scenes, so a load that did
    // nothing would still show the scene before it and fail.
    for (const Case& c : cases) {
        const LoadResult result = scenes.loadNow(c.target);
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty error list.
        ASSERT_TRUE(result.ok()) << c.target << ": " << result.errors.front().what();
        EXPECT_EQ(scenes.currentIndex(), c.index) << c.target;
        EXPECT_EQ(scenes.currentName(), c.name) << c.target;
        // Beta's scene has two roots and the others one, so the count also catches roots left over
        // from the scene before. The std::string makes this a comparison of text and not of
        // pointers.
        ASSERT_EQ(world.roots().size(), std::string(c.root) == "Beta" ? 2u : 1u) << c.target;
        EXPECT_EQ(world.roots().front()->name(), c.root) << c.target;
    }
}

TEST_F(Scenes, ALoadAskedForInAFrameHappensAtItsEnd) {
    game.load("alpha");
    struct Asker : Behaviour {
        void update() override { scenes().load(1); }
    };
    game.get("Alpha").addComponent<Asker>();
    bool alphaSawItsLateUpdate = false;
    struct Watcher : Behaviour {
        // Points at a local of the test, because the Watcher is gone with Alpha by the time the
        // result is checked.
        bool* seen = nullptr;
        void lateUpdate() override { *seen = true; }
    };
    game.get("Alpha").addComponent<Watcher>()->seen = &alphaSawItsLateUpdate;
    game.frames(1);
    EXPECT_TRUE(alphaSawItsLateUpdate);
    EXPECT_EQ(scenes.currentName(), "beta");
    EXPECT_EQ(game.find("Alpha"), nullptr);
    EXPECT_NE(game.find("Beta"), nullptr);
}

TEST_F(Scenes, AnAsynchronousLoadShowsItsProgressAndReplacesTheSceneWhenDone) {
    game.load("alpha");
    const std::shared_ptr<AsyncLoad> op = scenes.loadAsync("beta");
    std::vector<float> progress{op->progress()};
    // The cap keeps a load that never finishes from hanging the test: after 20 readings, the first
    // taken before any frame, the loop ends and the assertion below fails.
    while (!op->isDone() && progress.size() < 20) {
        EXPECT_NE(game.find("Alpha"), nullptr) << "replaced before done";
        game.frames(1);
        progress.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_GT(progress.size(), 2u);  // something in between
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(game.find("Alpha"), nullptr);
    EXPECT_EQ(scenes.currentIndex(), 1);
}

TEST_F(Scenes, ABrokenSceneKeepsTheCurrentOne) {
    game.load("alpha");
    const long loads = scenes.loadCount();
    // "7" is a number past the end of the two-entry build list.
    for (const std::string& target : {fixtures("broken/scenes/lost_reference.json").string(), std::string("7"),
                                     std::string("nowhere"), fixtures("broken/scenes/bad_json.json").string(),
                                     std::string(300, 'a')}) {  // a name the system cannot look up
        const LoadResult result = scenes.loadNow(target);
        EXPECT_FALSE(result.ok()) << target;
        EXPECT_EQ(scenes.currentName(), "alpha") << target;
        EXPECT_EQ(world.roots().size(), 1u) << target;
        ASSERT_NE(game.find("Alpha"), nullptr) << target;
        EXPECT_TRUE(game.get("Alpha").activeInHierarchy()) << target;
    }
    EXPECT_EQ(scenes.loadCount(), loads);
    // Asynchronously too.
    const auto op = scenes.loadAsync(fixtures("broken/scenes/lost_reference.json").string());
    // A failed load also ends as done, so isDone alone does not tell that the scene was replaced.
    game.frames(5);
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(game.find("Alpha"), nullptr);
}

// Components name scenes of the assets folder only; a file from anywhere is
// the command line's --scene FILE.
TEST_F(Scenes, AComponentLoadsScenesFromTheAssetsFolderOnly) {
    const std::string outside = fixtures("good/scenes/extra.json").string();
    for (const std::string& target : {outside, std::string("../good/scenes/extra.json")}) {
        // Loaded anew for each target, so both start from the same scene.
        game.load("alpha");
        scenes.load(target);
        game.frames(1);
        EXPECT_EQ(scenes.currentName(), "alpha") << target;
        EXPECT_TRUE(game.log().contains(Log::Level::Error, "the path '" + target + "'")) << target;
    }
    // The very path refused above is accepted here, so the limit lies in load and not in the file.
    EXPECT_TRUE(scenes.loadNow(outside).ok());
    EXPECT_EQ(scenes.currentName(), "extra");
}

TEST_F(Scenes, ObjectsKeptAcrossScenesSurviveALoad) {
    game.load("alpha");
    GameObject* kept = world.createObject("Kept");
    kept->addComponent<Marker>()->tally = 3;
    world.keepAcrossScenes(kept);
    GameObject* keptChild = world.createObject("KeptChild", &game.get("Alpha"));
    world.keepAcrossScenes(keptChild);  // leaves its parent to become a root
    // The count runs on across games and tests, so only its growth from here on means anything.
    const int destroyed = Marker::destroyed();

    game.load("beta");
    EXPECT_EQ(game.find("Alpha"), nullptr);
    EXPECT_EQ(Marker::destroyed(), destroyed + 1);  // Alpha's, not Kept's
    ASSERT_NE(game.find("Kept"), nullptr);
    EXPECT_EQ(game.get("Kept").getComponent<Marker>()->tally, 3);
    EXPECT_NE(game.find("KeptChild"), nullptr);
    EXPECT_TRUE(game.get("Kept").keptAcrossScenes());
}

}  // namespace
}  // namespace gs::test
