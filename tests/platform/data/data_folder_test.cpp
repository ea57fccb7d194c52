/*
 * Checks where findDataFolder() looks for the game's data: in the source tree when run from the
 * build tree, or solely in the folder the environment variable names. ScopedEnv sets or unsets
 * that variable for one scope.
 */
#include "platform/data/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "support/scoped_env.h"

namespace gs {
namespace {

using test::ScopedEnv;

TEST(DataFolder, ATestProgramOfTheBuildTreeReadsTheSourceTree) {
    // A value set in the shell that runs the tests would take the place of the source tree.
    ScopedEnv unset("GAPSHOT_ASSETS", nullptr);
    EXPECT_TRUE(runsFromBuildTree());
    const DataFolderSearch search = findDataFolder();
    EXPECT_EQ(search.folder, std::filesystem::path(GAPSHOT_ASSETS_DIR));
    EXPECT_EQ(search.problem(), "");
}

TEST(DataFolder, GapshotAssetsOverridesAndIsTheOnlyPlaceLooked) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "good");
    // An empty JSON object is enough to make this a data folder.
    std::ofstream(folder / "good/settings.json") << "{}";
    std::filesystem::create_directories(folder / "empty");
    {
        ScopedEnv good("GAPSHOT_ASSETS", (folder / "good").c_str());
        EXPECT_EQ(findDataFolder().folder, folder / "good");
    }
    // A folder without settings.json is not the game's data, whatever else it holds;
    // the source tree is not tried behind it.
    ScopedEnv empty("GAPSHOT_ASSETS", (folder / "empty").c_str());
    const DataFolderSearch search = findDataFolder();
    EXPECT_FALSE(search.found());
    // One entry: the search ended at the named folder.
    EXPECT_EQ(search.looked, std::vector<std::filesystem::path>{folder / "empty"});
    EXPECT_NE(search.problem().find("GAPSHOT_ASSETS names " + (folder / "empty").string() + ", which holds no game data"),
              std::string::npos)
        << search.problem();
}

}  // namespace
}  // namespace gs
