/*
 * Checks how the page's arguments become the settings of a run. The first test goes through a
 * table of argument lists, where a refused value is reported in the problems while the run still
 * goes ahead. The other two look at settings that affect the store: one that was refused, and one
 * that is to be emptied.
 */
#include <gtest/gtest.h>

#include "app/page_arguments.h"

namespace {

// One argument list and what must come of it; seed, scene and prefs hold the default wherever the
// list gives no usable value.
struct PageCase {
    const char* name;
    std::vector<std::string> arguments;
    size_t problems;
    uint32_t seed;
    std::string scene;
    std::string prefs;
};

// Each bad parameter is one problem and leaves its setting at the default, the others apply.
TEST(PageArguments, EachParameterIsCheckedOnItsOwn) {
    const std::vector<PageCase> cases = {
        {"none", {}, 0, 0, "0", "/data/default.db"},
        {"all good", {"--page-seed", "7", "--page-scene", "menu", "--page-store", "run-1"}, 0, 7, "menu", "/data/run-1.db"},
        {"bad seed", {"--page-seed", "seven", "--page-scene", "2"}, 1, 0, "2", "/data/default.db"},
        {"bad ads", {"--page-ads", "always", "--page-seed", "3"}, 1, 3, "0", "/data/default.db"},
        {"store name with a path", {"--page-store", "../x", "--page-seed", "3"}, 1, 3, "0", "/data/default.db"},
        {"bad fresh", {"--page-fresh", "yes"}, 1, 0, "0", "/data/default.db"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun run = readPageArguments(c.arguments, "/data");
        EXPECT_EQ(run.problems.size(), c.problems);
        // A bad parameter must not end the run with an exit status.
        EXPECT_FALSE(run.line.exitStatus);
        EXPECT_EQ(run.line.engine.seed, c.seed);
        EXPECT_EQ(run.line.scene, c.scene);
        // A file that was not set reads as "" here and so fails every row.
        EXPECT_EQ(run.line.engine.prefsFile.value_or(""), c.prefs);
        EXPECT_FALSE(run.line.engine.headless);
    }
}

TEST(PageArguments, ARefusedStoreKeepsProgressInMemory) {
    const PageRun run = readPageArguments({"--page-store", "a", "--page-store-refused", "QuotaExceededError"}, "/data");
    EXPECT_TRUE(run.line.engine.memoryPrefs);
    // The refusal outweighs the store name given beside it: no file may be set.
    EXPECT_FALSE(run.line.engine.prefsFile);
    EXPECT_EQ(run.storeRefused, "QuotaExceededError");
}

TEST(PageArguments, FreshEmptiesTheStoreAndAdsTakeTheirNames) {
    const PageRun run = readPageArguments({"--page-fresh", "1", "--page-ads", "flaky"}, "/data");
    EXPECT_TRUE(run.freshStore);
    EXPECT_EQ(run.line.engine.adFill, gs::AdFill::Flaky);
    EXPECT_TRUE(run.problems.empty());
}

}  // namespace
