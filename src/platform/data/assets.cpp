#include "platform/data/assets.h"

#include <cstdlib>

#include "platform/core/world.h"

namespace gs {

std::filesystem::path defaultAssetsRoot() {
    const char* env = std::getenv("GAPSHOT_ASSETS");
    return std::filesystem::path(env && *env ? env : GAPSHOT_ASSETS_DIR);
}

Assets::Assets(World& world) : log_(world.log()), root_(defaultAssetsRoot()) {}

void Assets::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    caches_.clear();
}

std::filesystem::path Assets::path(const std::string& relative) const {
    const std::filesystem::path p(relative);
    return p.is_absolute() ? p : root_ / p;
}

Assets& assetsOf(const World& world) { return world.local<Assets>(); }

}  // namespace gs
