#include "platform/audio/mixer_device.h"

#include <algorithm>
#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace gs {

namespace {
constexpr int kChannels = 32;

class MixerDevice : public AudioDevice {
public:
    // SDL may run an event watch on another thread, so the watch does no more than set an atomic
    // flag; logging waits for lost().
    explicit MixerDevice(Log& log) : log_(log) { SDL_AddEventWatch(&MixerDevice::watch, this); }
    ~MixerDevice() override {
        // The watch goes first, as it holds a pointer to this object; channels are halted before
        // the mixer is closed.
        SDL_DelEventWatch(&MixerDevice::watch, this);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int play(const AudioClip& clip, float volume, bool loop) override {
        if (lost()) return -1;
        Mix_Chunk* chunk = decode(clip);
        if (!chunk) return -1;
        // The mixer picks a free channel and gives -1 when all 32 are busy. A loop count of -1
        // repeats without end, and 0 plays once.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) setVolume(channel, volume);
        return channel;
    }
    void stop(int channel) override {
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    void setVolume(int channel, float volume) override {
        // Adding 0.5 rounds to the nearest step: with a maximum of 128, a volume of 0.7 gives 90.1
        // and so 90.
        if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    }
    bool playing(int channel) const override { return channel >= 0 && !lost_ && Mix_Playing(channel) != 0; }

private:
    static int watch(void* self, SDL_Event* event) {
        if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture) static_cast<MixerDevice*>(self)->lost_ = true;
        // Silent while the window is in the background (minimised; in a browser, the page hidden).
        if (event->type == SDL_WINDOWEVENT) {
            const Uint8 change = event->window.event;
            if (change == SDL_WINDOWEVENT_HIDDEN || change == SDL_WINDOWEVENT_MINIMIZED) Mix_Pause(-1);
            if (change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED) Mix_Resume(-1);
        }
        return 0;
    }
    // A lost device is reported once; the game goes on in silence.
    bool lost() {
        if (lost_ && !reported_) {
            reported_ = true;
            log_.warning("AUDIO: the audio device was lost; sounds are off");
            Mix_HaltChannel(-1);
        }
        return lost_;
    }
    Mix_Chunk* decode(const AudioClip& clip) {
        AudioClipAsset* asset = clip.asset();
        if (!asset || asset->decodeFailed) return nullptr;
        if (!asset->chunk) {
            asset->chunk = Mix_LoadWAV(asset->file.c_str());
            if (!asset->chunk) {
                asset->decodeFailed = true;
                log_.error("AUDIO: cannot decode '{}': {}", asset->path, Mix_GetError());
            }
        }
        return asset->chunk;
    }

    Log& log_;
    std::atomic<bool> lost_{false};
    bool reported_ = false;
};
// No device could be opened: nothing plays, and SDL's audio is shut down
// only when the sounds end with the engine.
class SilentDevice : public AudioDevice {
public:
    ~SilentDevice() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    // Given -1, the audio system ends the voice by its clip's length.
    int play(const AudioClip&, float, bool) override { return -1; }
    void stop(int) override {}
    void setVolume(int, float) override {}
    bool playing(int) const override { return false; }
};
}  // namespace

std::unique_ptr<AudioDevice> openMixerDevice(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning("AUDIO: no audio device ({}); sounds are off", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Shutting SDL's audio down here would wait for its device-watching
        // thread, a tenth of a second of the start on a machine without sound.
        log.warning("AUDIO: no audio device ({}); sounds are off", SDL_GetError());
        return std::make_unique<SilentDevice>();
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<MixerDevice>(log);
}

}  // namespace gs
