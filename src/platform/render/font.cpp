#include "platform/render/font.h"

#include <filesystem>

#include <SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/data/assets.h"

namespace gs {

namespace {
constexpr const char* kDefaultFace = "DejaVuSans.ttf";
const std::string kNoName;

std::map<std::string, std::shared_ptr<FontAsset>>& cache() {
    static std::map<std::string, std::shared_ptr<FontAsset>> c;
    return c;
}

// A bare file name may name a system DejaVu face; anything else is an asset path.
std::filesystem::path resolve(const std::string& name) {
    const std::filesystem::path asset = assetPath(name);
    if (std::filesystem::exists(asset)) return asset;
    const std::filesystem::path system = std::filesystem::path(GAPSHOT_FONT_DIR) / name;
    if (name.find('/') == std::string::npos && std::filesystem::exists(system)) return system;
    return {};
}
}  // namespace

FontAsset::~FontAsset() {
    // TTF may already be shut down at exit; then the faces went with it.
    if (TTF_WasInit())
        for (auto& [size, face] : sizes) TTF_CloseFont(face);
}

TTF_Font* FontAsset::at(int pixelSize) {
    if (failed) return nullptr;
    if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log::error("RENDER: cannot start SDL_ttf: {}", TTF_GetError());
        failed = true;
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) {
        log::error("RENDER: cannot open the font '{}': {}", name, TTF_GetError());
        failed = true;
        return nullptr;
    }
    sizes[pixelSize] = face;
    return face;
}

Font Font::load(const std::string& name, std::string* error) {
    if (auto it = cache().find(name); it != cache().end()) return Font(it->second);
    const std::filesystem::path file = resolve(name);
    if (file.empty()) {
        const std::string problem = "no font file '" + name + "' in the assets or in " + GAPSHOT_FONT_DIR;
        if (error)
            *error = problem;
        else
            log::error("RENDER: {}", problem);
        return {};
    }
    auto asset = std::make_shared<FontAsset>(name, file.string());
    cache()[name] = asset;
    return Font(asset);
}

Font Font::defaultFont() { return load(kDefaultFace); }

const std::string& Font::name() const { return asset_ ? asset_->name : kNoName; }

void Codec<Font>::load(const Json& j, Font& value, LoadContext& ctx) {
    value = Font();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected a font file or null");
    std::string error;
    value = Font::load(j.get<std::string>(), &error);
    if (!value) ctx.fail(error);
}

}  // namespace gs
