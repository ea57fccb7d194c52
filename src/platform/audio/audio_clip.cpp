/*
 * Turns a path in data into a shared sound asset whose length is known but whose samples are not
 * loaded. AudioClip::load hands readSound to loadAsset as the reader, and the chunk is filled in
 * later by the device that plays the clip.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_length.h"
#include "platform/data/assets.h"

namespace gs {

namespace {
const std::string kNone;

// Reads only the length now; the samples wait until a device plays the clip.
std::shared_ptr<AudioClipAsset> readSound(const Assets& assets, const std::string& path, std::string& problem) {
    const std::filesystem::path file = assets.path(path);
    const std::optional<double> length = soundLength(file, problem);
    if (!length) {
        // The reason from soundLength is read into the new message before that message replaces
        // it.
        problem = "cannot use the sound '" + path + "': " + problem;
        return nullptr;
    }
    return std::make_shared<AudioClipAsset>(path, file.string(), file.stem().string(), *length);
}
}  // namespace

AudioClipAsset::~AudioClipAsset() {
    // A clip that no device has decoded has no chunk to free.
    if (chunk) Mix_FreeChunk(chunk);
}

AudioClip AudioClip::load(Assets& assets, const std::string& path, std::string* error) {
    const auto read = [&assets](const std::string& p, std::string& problem) { return readSound(assets, p, problem); };
    return AudioClip(loadAsset<AudioClipAsset>(assets, path, error, "AUDIO", read));
}

const std::string& AudioClip::path() const { return asset_ ? asset_->path : kNone; }
const std::string& AudioClip::name() const { return asset_ ? asset_->name : kNone; }

}  // namespace gs
