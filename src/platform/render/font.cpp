/*
 * Finds TrueType files by name and opens them through SDL_ttf at the pixel sizes asked for.
 * findFace() only checks that a file exists and builds a FontAsset around its path; the face
 * itself is opened by the first at() call for a size and stays in the asset's map until the asset
 * is destroyed.
 */
#include "platform/render/font.h"

#include <filesystem>

#include <SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/data/assets.h"

namespace gs {

namespace {
constexpr const char* kDefaultFace = "DejaVuSans.ttf";
// name() returns a reference, so an empty font needs a string that outlives the call.
const std::string kNoName;

// A bare file name may name a face of the data's fonts/ (an installed game
// carries its faces there) or a system DejaVu face; anything else is an asset path.
std::filesystem::path resolve(const Assets& assets, const std::string& name) {
    const std::filesystem::path asset = assets.path(name);
    std::error_code ec;
    if (std::filesystem::exists(asset, ec)) return asset;
    if (name.find('/') != std::string::npos) return {};
    for (const std::filesystem::path& face : {assets.path("fonts/" + name), std::filesystem::path(GAPSHOT_FONT_DIR) / name})
        if (std::filesystem::exists(face, ec)) return face;
    return {};
}

std::shared_ptr<FontAsset> findFace(Assets& assets, const std::string& name, std::string& problem) {
    const std::filesystem::path file = resolve(assets, name);
    if (file.empty()) {
        problem = "no font file '" + name + "' in the assets or in " + GAPSHOT_FONT_DIR;
        return nullptr;
    }
    auto face = std::make_shared<FontAsset>(name, file.string(), assets.log());
    if (name.ends_with(".ttf")) {
        // "DejaVuSans.ttf" loses its last 4 characters and becomes "DejaVuSans-Bold.ttf".
        const std::string boldName = name.substr(0, name.size() - 4) + "-Bold.ttf";
        // A missing bold is no error: boldFace just stays null. The bold asset is built directly,
        // not through findFace(), so it gets no bold of its own.
        if (const std::filesystem::path bold = resolve(assets, boldName); !bold.empty())
            face->boldFace = std::make_shared<FontAsset>(boldName, bold.string(), assets.log());
    }
    return face;
}
}  // namespace

FontAsset::~FontAsset() {
    // TTF may already be shut down at exit; then the faces went with it.
    if (TTF_WasInit())
        for (auto& [size, face] : sizes) TTF_CloseFont(face);
}

TTF_Font* FontAsset::at(int pixelSize) {
    // One failure at any size ends all attempts for this asset; sizes opened earlier are no longer
    // handed out either.
    if (failed) return nullptr;
    if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log_.error("RENDER: cannot start SDL_ttf: {}", TTF_GetError());
        failed = true;
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) {
        log_.error("RENDER: cannot open the font '{}': {}", name, TTF_GetError());
        failed = true;
        return nullptr;
    }
    // The map owns the face and the destructor closes it, so callers must not.
    sizes[pixelSize] = face;
    return face;
}

Font Font::load(Assets& assets, const std::string& name, std::string* error) {
    const auto find = [&assets](const std::string& n, std::string& problem) { return findFace(assets, n, problem); };
    return Font(loadAsset<FontAsset>(assets, name, error, "RENDER", find));
}

Font Font::defaultFont(Assets& assets) { return load(assets, kDefaultFace); }

const std::string& Font::name() const { return asset_ ? asset_->name : kNoName; }

}  // namespace gs
