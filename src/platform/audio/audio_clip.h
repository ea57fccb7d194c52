#pragma once
#include <memory>
#include <string>

#include "platform/data/asset_handle.h"
#include "platform/data/codec.h"

struct Mix_Chunk;

namespace gs {

// A sound file (WAV or OGG) from the assets folder. Its samples are decoded
// only when a real audio device plays it; headless runs need its name and length.
struct AudioClipAsset {
    AudioClipAsset(std::string path, std::string file, std::string name, double length)
        : path(std::move(path)), file(std::move(file)), name(std::move(name)), length(length) {}
    ~AudioClipAsset();
    AudioClipAsset(const AudioClipAsset&) = delete;
    AudioClipAsset& operator=(const AudioClipAsset&) = delete;

    std::string path;  // as written in data
    std::string file;  // where it was found
    std::string name;  // file name without folder and extension
    double length;     // seconds
    Mix_Chunk* chunk = nullptr;
    bool decodeFailed = false;
};

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<AudioClipAsset> asset) : asset_(std::move(asset)) {}
    // Loads (once) a clip at a path relative to the assets folder. For a
    // missing file, or one that is not WAV or OGG, it returns an empty clip and
    // puts the reason in `error`, or logs it.
    static AudioClip load(Assets& assets, const std::string& path, std::string* error = nullptr);

    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AudioClip& other) const { return asset_ == other.asset_; }
    const std::string& path() const;
    const std::string& name() const;
    double length() const { return asset_ ? asset_->length : 0.0; }
    AudioClipAsset* asset() const { return asset_.get(); }

private:
    std::shared_ptr<AudioClipAsset> asset_;
};

template <>
struct Codec<AudioClip> : AssetCodec<AudioClip, "expected a sound path or null"> {};

}  // namespace gs
