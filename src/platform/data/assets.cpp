#include "platform/data/assets.h"

#include <cstdlib>

namespace gs {

namespace {
std::filesystem::path& root() {
    static std::filesystem::path r = [] {
        const char* env = std::getenv("GAPSHOT_ASSETS");
        return std::filesystem::path(env && *env ? env : GAPSHOT_ASSETS_DIR);
    }();
    return r;
}
}  // namespace

const std::filesystem::path& assetsRoot() { return root(); }
void setAssetsRoot(std::filesystem::path r) { root() = std::move(r); }

std::filesystem::path assetPath(const std::string& relative) {
    const std::filesystem::path p(relative);
    return p.is_absolute() ? p : root() / p;
}

}  // namespace gs
