#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/recent_window.h"

namespace gs {

class AudioClip;
class World;

// One sound that was started, as --inspect lists it under "sounds".
struct RecordedPlay {
    double time;         // game time
    std::string clip;    // clip name
    std::string source;  // object path of the source
    float volume;
    bool loop;
    bool oneShot;
};

// Where sounds go: an SDL2_mixer device, or nothing (headless runs, or no
// device: one warning). Either way every play is recorded (the most recent
// kKeptPlays of them).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a channel handle, or -1 when nothing plays.
    virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual bool playing(int channel) const = 0;
};

// The sounds of one world; its AudioSource components play through it.
class AudioSystem : public EngineSystem {
public:
    static constexpr size_t kKeptPlays = 10000;

    // Without `openDevice` (headless) sounds are only recorded.
    AudioSystem(World& world, bool openDevice, size_t keptPlays = kKeptPlays);
    ~AudioSystem() override;

    const char* name() const override { return "audio"; }
    void inspect(OrderedJson& document) const override;

    // Starts a voice and returns its handle (never 0).
    int play(const AudioClip& clip, float volume, bool loop, bool oneShot, std::string sourcePath);
    void stop(int voice);
    void setVolume(int voice, float volume);
    bool playing(int voice) const;

    // The most recent plays, oldest first; recorded().dropped() earlier ones went.
    const RecentWindow<RecordedPlay>& recorded() const { return recorded_; }

private:
    struct Voice {
        int handle;
        int channel;
        double endTime;  // unscaled time; infinity for loops
    };
    Voice* find(int voice);
    const Voice* find(int voice) const;
    bool sounding(const Voice& v) const;

    World& world_;
    std::unique_ptr<AudioDevice> device_;
    RecentWindow<RecordedPlay> recorded_;
    std::vector<Voice> voices_;
    int nextHandle_ = 1;
};

}  // namespace gs
