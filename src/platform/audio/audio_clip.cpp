#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_length.h"
#include "platform/core/log.h"
#include "platform/data/assets.h"

namespace gs {

namespace {
const std::string kNone;

std::map<std::string, std::shared_ptr<AudioClipAsset>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClipAsset>> c;
    return c;
}
}  // namespace

AudioClipAsset::~AudioClipAsset() {
    if (chunk) Mix_FreeChunk(chunk);
}

AudioClip AudioClip::load(const std::string& path, std::string* error) {
    if (auto it = cache().find(path); it != cache().end()) return AudioClip(it->second);
    const std::filesystem::path file = assetPath(path);
    std::string problem;
    const std::optional<double> length = soundLength(file, problem);
    if (!length) {
        problem = "cannot use the sound '" + path + "': " + problem;
        if (error)
            *error = problem;
        else
            log::error("AUDIO: {}", problem);
        return {};
    }
    auto asset = std::make_shared<AudioClipAsset>(path, file.stem().string(), *length);
    cache()[path] = asset;
    return AudioClip(asset);
}

const std::string& AudioClip::path() const { return asset_ ? asset_->path : kNone; }
const std::string& AudioClip::name() const { return asset_ ? asset_->name : kNone; }

void Codec<AudioClip>::load(const Json& j, AudioClip& value, LoadContext& ctx) {
    value = AudioClip();
    if (j.is_null()) return;
    if (!j.is_string()) ctx.fail("expected a sound path or null");
    std::string error;
    value = AudioClip::load(j.get<std::string>(), &error);
    if (!value) ctx.fail(error);
}

}  // namespace gs
