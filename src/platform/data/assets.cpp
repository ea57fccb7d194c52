/*
 * Turns the paths written in data into files under an assets folder and refuses those that lead
 * outside it. Folders can be chained: owner() picks the first that holds a file, and path() then
 * resolves it there.
 */
#include "platform/data/assets.h"

#include "platform/core/world.h"
#include "platform/data/data_error.h"
#include "platform/data/data_folder.h"

namespace gs {

std::filesystem::path defaultAssetsRoot() {
    // Without the data anywhere, the first place looked: errors then name a real path.
    const DataFolderSearch search = findDataFolder();
    return search.found() ? search.folder : search.looked.front();
}

Assets::Assets(World& world) : log_(world.log()), root_(defaultAssetsRoot()) {}

Assets::Assets(World& world, std::filesystem::path root, Assets& fallback, std::string label)
    : log_(world.log()), root_(std::move(root)), fallback_(&fallback), label_(std::move(label)) {}

// The last folder in the chain is returned without checking that the file exists, so a missing
// file shows up on loading. A failed lookup counts as absent.
Assets& Assets::owner(const std::string& relative) {
    std::error_code ec;
    if (!fallback_ || std::filesystem::exists(path(relative), ec)) return *this;
    return fallback_->owner(relative);
}

std::string Assets::labelOf(const std::string& relative) const {
    return label_.empty() ? relative : label_ + ": " + relative;
}

void Assets::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Cached by relative path, the old assets would otherwise answer for the new folder.
    // References obtained from cache() end here.
    caches_.clear();
}

std::string Assets::pathProblem(const std::string& relative) {
    const std::filesystem::path p(relative);
    if (p.has_root_path()) return "the path '" + relative + "' is absolute; paths lead into the assets folder";
    // Works on the text alone: "a/../b.png" becomes "b.png" and passes, while "a/../../b.png"
    // becomes "../b.png" and is refused.
    const std::filesystem::path normal = p.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..")
        return "the path '" + relative + "' leads out of the assets folder";
    return "";
}

std::filesystem::path Assets::path(const std::string& relative) const {
    if (const std::string problem = pathProblem(relative); !problem.empty()) throw DataError(relative, "", "", problem);
    return root_ / relative;
}

Assets& assetsOf(const World& world) { return world.local<Assets>(); }

}  // namespace gs
