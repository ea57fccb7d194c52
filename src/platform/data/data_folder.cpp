/*
 * Picks the folder the game's data is read from: it builds an ordered list of candidates and takes
 * the first that holds the marker file. The list depends on the environment, the platform and
 * whether the program runs from its build folder. The search result keeps the whole list, from
 * which problem() words its message when no candidate fits.
 */
#include "platform/data/data_folder.h"

#include <cstdlib>

namespace gs {

namespace {
constexpr const char* kMarker = "settings.json";  // every data folder has one

// Follows Linux's link to the running executable; the path is empty where that link cannot be
// read.
std::filesystem::path thisProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

bool holdsData(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / kMarker, ec);
}

std::vector<std::filesystem::path> placesToLook(bool& fromEnvironment) {
    // An empty variable counts as unset. A set one is the only place tried, so a wrong path is
    // reported instead of being hidden by a fallback.
    if (const char* env = std::getenv("GAPSHOT_ASSETS"); env && *env) {
        fromEnvironment = true;
        return {env};
    }
#ifdef __EMSCRIPTEN__
    // The page's file system holds the data at one fixed place.
    return {GAPSHOT_ASSETS_DIR};
#endif
    if (runsFromBuildTree()) return {GAPSHOT_ASSETS_DIR};
    std::vector<std::filesystem::path> places;
    if (const std::filesystem::path self = thisProgram(); !self.empty())
        places.push_back((self.parent_path() / GAPSHOT_DATA_FROM_PROGRAM).lexically_normal());
    const std::filesystem::path installed = GAPSHOT_INSTALLED_DATA_DIR;
    // Skips a duplicate, which the message would otherwise name twice.
    if (places.empty() || places.front() != installed) places.push_back(installed);
    return places;
}
}  // namespace

bool runsFromBuildTree() {
    std::error_code ec;
    const std::filesystem::path build = std::filesystem::weakly_canonical(GAPSHOT_BUILD_DIR, ec);
    const std::filesystem::path self = thisProgram();
    if (ec || self.empty()) return false;
    // The program's path starts with every part of the build folder's.
    auto part = self.begin();
    // Whole parts are compared, so /src/build2 does not count as inside /src/build.
    for (const auto& buildPart : build) {
        if (part == self.end() || *part != buildPart) return false;
        ++part;
    }
    return true;
}

DataFolderSearch findDataFolder() {
    DataFolderSearch search;
    search.looked = placesToLook(search.fromEnvironment);
    for (const std::filesystem::path& place : search.looked)
        if (holdsData(place)) {
            search.folder = place;
            break;
        }
    return search;
}

std::string DataFolderSearch::problem() const {
    if (found()) return "";
    if (fromEnvironment)
        return "GAPSHOT_ASSETS names " + looked.front().string() + ", which holds no game data (" + kMarker +
               "); point it at the game's assets folder or unset it";
    std::string places;
    // Three places read as "a, b or c", two as "a or b".
    for (size_t i = 0; i < looked.size(); ++i) places += (i == 0 ? "" : i + 1 == looked.size() ? " or " : ", ") + looked[i].string();
    return "the game's data is missing: no " + std::string(kMarker) + " in " + places +
           " (reinstall the game, or set GAPSHOT_ASSETS to its assets folder)";
}

}  // namespace gs
