#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/data/asset_handle.h"
#include "platform/data/codec.h"

typedef struct _TTF_Font TTF_Font;

namespace gs {

// A TrueType face opened at the pixel sizes asked for.
struct FontAsset {
    FontAsset(std::string name, std::string file, Log& log) : name(std::move(name)), file(std::move(file)), log_(log) {}
    ~FontAsset();
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;
    // nullptr (logged once) when the face cannot be opened.
    TTF_Font* at(int pixelSize);

    std::string name;  // as written in data
    std::string file;  // resolved file
    std::map<int, TTF_Font*> sizes;
    bool failed = false;
    // The face's own bold (NAME-Bold.ttf beside NAME.ttf), where it has one.
    std::shared_ptr<FontAsset> boldFace;
    Log& log() const { return log_; }

private:
    Log& log_;
};

// A font: a .ttf path relative to the assets folder, or the file name of a
// system DejaVu face ("DejaVuSans-Bold.ttf"). Empty means DejaVu Sans.
class Font {
public:
    Font() = default;
    explicit Font(std::shared_ptr<FontAsset> asset) : asset_(std::move(asset)) {}
    // On a missing file it returns an empty font and puts the reason in `error`, or logs it.
    static Font load(Assets& assets, const std::string& name, std::string* error = nullptr);
    static Font defaultFont(Assets& assets);

    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const Font& other) const { return asset_ == other.asset_; }
    const std::string& name() const;
    FontAsset* asset() const { return asset_.get(); }

private:
    std::shared_ptr<FontAsset> asset_;
};

template <>
struct Codec<Font> : AssetCodec<Font, "expected a font file or null", &Font::name> {};

}  // namespace gs
