/*
 * Feeds the scene loader input that could exhaust memory, time or the stack, and checks that it
 * ends at once with an error that names the place. Most scenes are put together as text by
 * repeat() and scene(), then loaded from a temporary file with loadSceneFile() or straight from
 * memory with build(). Each case gets a game of its own, so objects and ids of one case cannot
 * affect the next.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "support/fields.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace gs::test {
namespace {

// A separator inside `part` also follows the last copy, so callers add the final element
// themselves: repeat("1,", 4999) + "1" makes a list of 5000.
std::string repeat(const std::string& part, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += part;
    return out;
}

std::string scene(const std::string& objects) { return R"({"version":1,"objects":[)" + objects + "]}"; }

// Each of these once crashed the game, hung it or kept it busy for a minute;
// now the file is refused with its place.
TEST(LoaderLimits, FilesBeyondTheLimitsAreRefusedWithTheirPlace) {
    struct Case {
        const char* fault;
        std::string text;
        const char* field;
        const char* message;
    };
    const std::string list5000 = "[" + repeat("1,", 4999) + "1]";
    // Each row is an object with 4000 children, so seven rows hold 28007 objects and "Last" makes
    // 28008. No single list passes 4096 elements, which leaves the limit on objects as the one
    // that refuses the file.
    const std::string manyObjects = repeat(R"({"name":"Row","children":[)" + repeat(R"({"name":"c"},)", 3999) + R"({"name":"c"}]},)", 7);
    // The 257 nested objects take two JSON levels each, the object and its list of children. With
    // the two levels of scene() that is 516, below the 576 allowed for the text, so the limit on
    // objects is what answers.
    const Case cases[] = {
        {"a number beyond double range", scene(R"({"name":"A","position":[1e400,0,0]})"), "", "a number beyond the range"},
        {"arrays nested 300000 deep", scene(R"({"name":"A","position":)" + repeat("[", 300000) + repeat("]", 300000) + "}"), "",
         "nested deeper than 576 levels"},
        {"a list of 5000 elements", scene(R"({"name":"A","components":[{"type":"Fields","list":)" + list5000 + "}]}"), "",
         "'/objects/0/components/0/list' holds more than 4096 elements"},
        {"objects 257 deep", scene(repeat(R"({"name":"d","children":[)", 257) + repeat("]}", 257)), "children",
         "objects nest deeper than 256 levels"},
        {"28000 objects", scene(manyObjects + R"({"name":"Last"})"), "", "more than 20000 objects in one load"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        TestGame game{onFixtures("good")};
        // The stream is a temporary: it is closed, and the text written out, before the next
        // statement loads the file.
        std::ofstream(folder / "scene.json") << c.text;
        // The last argument is the name errors carry; it differs from the real path on disk.
        const LoadResult result = loadSceneFile(game.world(), folder / "scene.json", "scenes/fault.json");
        ASSERT_FALSE(result.errors.empty()) << c.fault;
        const DataError& e = result.errors.front();
        EXPECT_EQ(e.file, "scenes/fault.json") << c.fault;
        EXPECT_EQ(e.field, c.field) << c.fault;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.fault << ": " << e.message;
        EXPECT_LE(result.errors.size(), 2u) << c.fault;  // one report, not one per object
        game.world().flushDestroyed();
        EXPECT_EQ(game.world().objectCount(), 0u) << c.fault;
    }
}

// Ids shared by two objects and references that lead back to where they are
// written once hung the load; each now loads or fails at once with its place.
TEST(LoaderLimits, SharedIdsAndReferencesBackToThemselvesEndTheLoad) {
    struct Case {
        const char* fault;
        std::string objects;
        const char* error;  // "" when the scene loads
    };
    // "A" has no child named "A", so the lookup should stop at the first of the 2000 steps.
    const std::string longChain = "#a/" + repeat("A/", 2000) + "Fields";
    const Case cases[] = {
        {"two objects with one id", R"({"id":"a","name":"A"},{"id":"a","name":"B"})", "id 'a' is used twice"},
        {"a parent and its child with one id", R"({"id":"a","name":"A","children":[{"id":"a","name":"A"}]})", "is used twice"},
        {"an object naming itself", R"({"id":"a","name":"A","components":[{"type":"Fields","target":"#a","other":"#a/Fields"}]})", ""},
        {"a path through itself again and again", R"({"id":"a","name":"A","components":[{"type":"Fields","other":")" + longChain + R"("}]})",
         "no child 'A'"},
    };
    for (const Case& c : cases) {
        TestGame game{onFixtures("good")};
        const LoadResult result = build(game.world(), scene(c.objects));
        if (*c.error == 0) {
            EXPECT_TRUE(result.ok()) << c.fault << ": " << (result.ok() ? "" : result.errors.front().what());
            continue;
        }
        ASSERT_FALSE(result.ok()) << c.fault << " loads";
        EXPECT_NE(result.errors.front().message.find(c.error), std::string::npos) << c.fault << ": " << result.errors.front().message;
    }
}

// A FIFO or a device never blocks the load and never fills memory.
TEST(LoaderLimits, OnlyRegularFilesAreRead) {
    TempFolder folder;
    // Opening a pipe to read waits until someone opens it to write, and nobody does here: a loader
    // that opened it the plain way would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    // The second file never comes to an end, and the third is a folder.
    for (const std::filesystem::path& file : {folder / "pipe.json", std::filesystem::path("/dev/zero"), folder.path()}) {
        TestGame game{onFixtures("good")};
        const LoadResult result = loadSceneFile(game.world(), file, "scenes/odd.json");
        ASSERT_EQ(result.errors.size(), 1u) << file;
        EXPECT_NE(result.errors.front().message.find("not a regular file"), std::string::npos) << result.errors.front().message;
    }
}

TEST(LoaderLimits, TemplatesThatPlaceThemselvesAreRefusedWithTheChainOfFiles) {
    struct Case {
        const char* placed;
        const char* chain;
    };
    // The chain starts with the file the scene places and stops at the first file that comes up
    // again, so the same pair of files gives a different text depending on which one is placed.
    const Case cases[] = {
        {"templates/cycle_self.json", "templates/cycle_self.json -> templates/cycle_self.json"},
        {"templates/cycle_a.json", "templates/cycle_a.json -> templates/cycle_b.json -> templates/cycle_a.json"},
        {"templates/cycle_b.json", "templates/cycle_b.json -> templates/cycle_a.json -> templates/cycle_b.json"},
    };
    for (const Case& c : cases) {
        TestGame game{onFixtures("broken")};
        const LoadResult result = build(game.world(), scene(R"({"template":")" + std::string(c.placed) + R"(","name":"T"})"));
        ASSERT_EQ(result.errors.size(), 1u) << c.placed;
        EXPECT_EQ(result.errors.front().field, "template");
        EXPECT_NE(result.errors.front().message.find(c.chain), std::string::npos) << result.errors.front().message;

        // Made by a component at run time: refused and logged, nothing is built.
        game.world().flushDestroyed();
        // The same template takes the other way in. There is no LoadResult here, so the chain of
        // files has to turn up in the log.
        EXPECT_EQ(instantiate(game.world(), Template::load(game.assets(), c.placed)), nullptr);
        EXPECT_TRUE(game.log().contains(Log::Level::Error, c.chain));
        game.world().flushDestroyed();
        EXPECT_EQ(game.world().objectCount(), 0u);
    }
}

}  // namespace
}  // namespace gs::test
