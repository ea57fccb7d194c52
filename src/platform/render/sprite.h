#pragma once
#include <memory>
#include <string>

#include "platform/data/asset_handle.h"
#include "platform/data/codec.h"
#include "platform/data/picture_limits.h"
#include "platform/render/picture_header.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace gs {

class Log;

// A picture: decoded into an SDL surface when loaded (so a bad file is a data
// error), turned into a texture on first use. The texture then holds the
// pixels and a picture from a file frees its surface; another renderer
// decodes the file again. Headless runs read only its size when it is loaded
// (Assets::decodesPictures) and decode it if it is ever drawn (a screenshot).
struct SpriteAsset {
    // `file` is where the pixels can be read again; empty for pictures made at run time.
    SpriteAsset(std::string path, std::string file, SDL_Surface* pixels);
    // A picture in `file` whose pixels are not read yet.
    SpriteAsset(std::string path, std::string file, PictureSize size);
    ~SpriteAsset();
    SpriteAsset(const SpriteAsset&) = delete;
    SpriteAsset& operator=(const SpriteAsset&) = delete;

    // The decoded pixels for a new texture: the kept surface, or the file read
    // again (nullptr when it cannot be, logged once). The caller frees what it
    // gets back unless it is `surface`.
    SDL_Surface* pixels(Log& log);
    // The texture now holds the pixels: a picture from a file lets its surface go.
    void releasePixels();

    std::string path;  // as written in data; empty for pictures made at run time (text)
    std::string file;
    int width = 0;
    int height = 0;
    PictureLimits limits;  // of the folder it came from, kept for decoding it again
    SDL_Surface* surface = nullptr;  // until a texture holds the pixels of a picture from a file
    // The texture of this picture on the renderer that made it (Painter::texture);
    // it went with that renderer once `textureRenderer` has expired.
    SDL_Texture* texture = nullptr;
    std::weak_ptr<void> textureRenderer;
};

// A picture from the assets folder ("sprites/pucks/puck_00.png"), loaded once
// and shared. Empty (null in data) is a valid value: nothing is drawn.
class Sprite {
public:
    static constexpr float pixelsPerUnit = 100.0f;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<SpriteAsset> asset) : asset_(std::move(asset)) {}
    // Loads (once) the picture at a path relative to the assets folder. On
    // failure it returns an empty sprite and puts the reason in `error`, or logs it.
    static Sprite load(Assets& assets, const std::string& path, std::string* error = nullptr);
    // Takes ownership of a surface made at run time.
    static Sprite fromSurface(SDL_Surface* surface);

    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const Sprite& other) const { return asset_ == other.asset_; }
    const std::string& path() const;
    int width() const;
    int height() const;
    SpriteAsset* asset() const { return asset_.get(); }

private:
    std::shared_ptr<SpriteAsset> asset_;
};

template <>
struct Codec<Sprite> : AssetCodec<Sprite, "expected a picture path or null"> {};

}  // namespace gs
