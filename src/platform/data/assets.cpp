#include "platform/data/assets.h"

#include <cstdlib>

#include "platform/core/world.h"

namespace gs {

std::filesystem::path defaultAssetsRoot() {
    const char* env = std::getenv("GAPSHOT_ASSETS");
    return std::filesystem::path(env && *env ? env : GAPSHOT_ASSETS_DIR);
}

Assets::Assets(World& world) : log_(world.log()), root_(defaultAssetsRoot()) {}

Assets::Assets(World& world, std::filesystem::path root, Assets& fallback, std::string label)
    : log_(world.log()), root_(std::move(root)), fallback_(&fallback), label_(std::move(label)) {}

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
    caches_.clear();
}

std::filesystem::path Assets::path(const std::string& relative) const {
    const std::filesystem::path p(relative);
    return p.is_absolute() ? p : root_ / p;
}

Assets& assetsOf(const World& world) { return world.local<Assets>(); }

}  // namespace gs
