#include "platform/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/data/assets.h"
#include "platform/render/painter.h"

namespace gs {

namespace {
const std::string kNoPath;

// The picture file at `path` in one pixel layout, or nullptr with the reason in `problem`.
std::shared_ptr<SpriteAsset> readPicture(const Assets& assets, const std::string& path, std::string& problem) {
    const std::string file = assets.path(path).string();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        problem = "cannot load the picture '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    // One pixel layout for every picture, so textures and blending behave the same.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        problem = "cannot convert the picture '" + path + "': " + SDL_GetError();
        return nullptr;
    }
    return std::make_shared<SpriteAsset>(path, converted);
}
}  // namespace

SpriteAsset::SpriteAsset(std::string p, SDL_Surface* pixels) : path(std::move(p)), surface(pixels) {}

SpriteAsset::~SpriteAsset() {
    if (texture && !textureRenderer.expired()) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

Sprite Sprite::load(Assets& assets, const std::string& path, std::string* error) {
    const auto read = [&assets](const std::string& p, std::string& problem) { return readPicture(assets, p, problem); };
    return Sprite(loadAsset<SpriteAsset>(assets, path, error, "RENDER", read));
}

Sprite Sprite::fromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    return Sprite(std::make_shared<SpriteAsset>(std::string(), surface));
}

const std::string& Sprite::path() const { return asset_ ? asset_->path : kNoPath; }
int Sprite::width() const { return asset_ && asset_->surface ? asset_->surface->w : 0; }
int Sprite::height() const { return asset_ && asset_->surface ? asset_->surface->h : 0; }

}  // namespace gs
