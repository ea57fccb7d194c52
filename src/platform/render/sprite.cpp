#include "platform/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/log.h"
#include "platform/data/assets.h"
#include "platform/render/painter.h"
#include "platform/render/picture_header.h"

namespace gs {

namespace {
// path() returns a reference, so an empty sprite needs a string that outlives the call.
const std::string kNoPath;

// The size in the header of the picture in `file` (named `path` in data), or
// nullopt with the reason in `problem`: a picture that is no PNG, or claims
// more pixels than `limits` allow, is refused before decoding. A picture read
// again must still be the size it had (`expected`).
std::optional<PictureSize> checkedSize(const std::string& file, const std::string& path, const PictureLimits& limits,
                                       std::string& problem, const PictureSize* expected = nullptr) {
    std::string why;
    const std::optional<PictureSize> size = readPictureSize(file, why);
    if (size && why.empty()) why = pictureSizeProblem(*size, limits);
    if (size && why.empty() && expected && (size->width != expected->width || size->height != expected->height))
        why = "it changed size since it was loaded";
    if (why.empty()) return size;
    problem = "cannot load the picture '" + path + "': " + why;
    return std::nullopt;
}

// The picture in one pixel layout, or nullptr with the reason in `problem`; its header is checked first.
SDL_Surface* decodePicture(const std::string& file, const std::string& path, const PictureLimits& limits,
                           std::string& problem, const PictureSize* expected = nullptr) {
    if (!checkedSize(file, path, limits, problem, expected)) return nullptr;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* loaded = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (!loaded) {
        problem = "cannot load the picture '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    // One pixel layout for every picture, so textures and blending behave the same.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) problem = "cannot convert the picture '" + path + "': " + SDL_GetError();
    return converted;
}

// Decoded at once, or (when `assets` says so) only its header read: the
// pixels are then decoded if a texture of it is ever made.
std::shared_ptr<SpriteAsset> readPicture(const Assets& assets, const std::string& path, std::string& problem) {
    std::string file = assets.path(path).string();
    std::shared_ptr<SpriteAsset> asset;
    if (assets.decodesPictures()) {
        SDL_Surface* pixels = decodePicture(file, path, assets.pictureLimits(), problem);
        if (!pixels) return nullptr;
        asset = std::make_shared<SpriteAsset>(path, std::move(file), pixels);
    } else {
        const std::optional<PictureSize> size = checkedSize(file, path, assets.pictureLimits(), problem);
        if (!size) return nullptr;
        asset = std::make_shared<SpriteAsset>(path, std::move(file), *size);
    }
    asset->limits = assets.pictureLimits();
    return asset;
}
}  // namespace

SpriteAsset::SpriteAsset(std::string p, std::string f, SDL_Surface* pixels)
    : path(std::move(p)), file(std::move(f)), width(pixels->w), height(pixels->h), surface(pixels) {}

SpriteAsset::SpriteAsset(std::string p, std::string f, PictureSize size)
    : path(std::move(p)), file(std::move(f)), width(size.width), height(size.height) {}

SpriteAsset::~SpriteAsset() {
    // Destroying a renderer frees its textures too, so an expired owner means this pointer is
    // already dead.
    if (texture && !textureRenderer.expired()) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* SpriteAsset::pixels(Log& log) {
    if (surface || file.empty()) return surface;
    std::string problem;
    const PictureSize size{width, height};
    SDL_Surface* decoded = decodePicture(file, path, limits, problem, &size);
    if (!decoded) {
        // The file went away (a closed content pack): the picture stays blank.
        log.error("RENDER: {}", problem);
        file.clear();
    }
    return decoded;
}

void SpriteAsset::releasePixels() {
    // A picture made at run time has no file to decode again, so its surface must stay.
    if (file.empty() || !surface) return;
    SDL_FreeSurface(surface);
    surface = nullptr;
}

Sprite Sprite::load(Assets& assets, const std::string& path, std::string* error) {
    const auto read = [&assets](const std::string& p, std::string& problem) { return readPicture(assets, p, problem); };
    return Sprite(loadAsset<SpriteAsset>(assets, path, error, "RENDER", read));
}

Sprite Sprite::fromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    return Sprite(std::make_shared<SpriteAsset>(std::string(), std::string(), surface));
}

const std::string& Sprite::path() const { return asset_ ? asset_->path : kNoPath; }
int Sprite::width() const { return asset_ ? asset_->width : 0; }
int Sprite::height() const { return asset_ ? asset_->height : 0; }

}  // namespace gs
