#include "platform/render/sprite.h"

#include <map>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/render/painter.h"

namespace gs {

namespace {
std::map<std::string, std::shared_ptr<SpriteAsset>>& cache() {
    static std::map<std::string, std::shared_ptr<SpriteAsset>> c;
    return c;
}
const std::string kNoPath;
}  // namespace

SpriteAsset::SpriteAsset(std::string p, SDL_Surface* pixels) : path(std::move(p)), surface(pixels) {}

SpriteAsset::~SpriteAsset() {
    if (texture && rendererAlive(textureRenderer)) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

Sprite Sprite::load(const std::string& path, std::string* error) {
    if (auto it = cache().find(path); it != cache().end()) return Sprite(it->second);
    const std::string file = assetPath(path).string();
    std::string problem;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        problem = "cannot load the picture '" + path + "': " + IMG_GetError();
    } else {
        // One pixel layout for every picture, so textures and blending behave the same.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (converted) {
            auto asset = std::make_shared<SpriteAsset>(path, converted);
            cache()[path] = asset;
            return Sprite(asset);
        }
        problem = "cannot convert the picture '" + path + "': " + SDL_GetError();
    }
    if (error)
        *error = problem;
    else
        log::error("RENDER: {}", problem);
    return {};
}

Sprite Sprite::fromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    return Sprite(std::make_shared<SpriteAsset>(std::string(), surface));
}

const std::string& Sprite::path() const { return asset_ ? asset_->path : kNoPath; }
int Sprite::width() const { return asset_ && asset_->surface ? asset_->surface->w : 0; }
int Sprite::height() const { return asset_ && asset_->surface ? asset_->surface->h : 0; }

void Codec<Sprite>::load(const Json& j, Sprite& value, LoadContext& ctx) {
    value = Sprite();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected a picture path or null");
    std::string error;
    value = Sprite::load(j.get<std::string>(), &error);
    if (!value) ctx.fail(error);
}

}  // namespace gs
