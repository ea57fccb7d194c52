#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gs {

// Where this program finds the game's data (settings.json, scenes, templates,
// pictures, sounds): the folder $GAPSHOT_ASSETS names when it is set; else,
// for a program of the build tree, the source tree's assets; else the
// installed data, relative to the program first (so an installed tree can be
// moved as a whole), then under the install prefix compiled in. A platform
// whose data sits at a fixed place answers here differently.
struct DataFolderSearch {
    std::filesystem::path folder;               // the first place holding settings.json; empty when none does
    std::vector<std::filesystem::path> looked;  // every place tried, in order
    bool fromEnvironment = false;               // the places are the one $GAPSHOT_ASSETS names

    bool found() const { return !folder.empty(); }
    // One line for the player when nothing was found, naming the places tried.
    std::string problem() const;
};

DataFolderSearch findDataFolder();

// Whether this program lies inside the build tree it was built in (a
// development build), rather than in an installed tree.
bool runsFromBuildTree();

}  // namespace gs
