/*
 * Keeps the voices of one world and a record of recent plays, with or without a device. Callers
 * hold handles rather than channels, since the device reuses channels. Ended voices are cleared
 * only when the next one starts, so voices_ may hold silent ones until then. Whether a voice
 * sounds is answered by the device or, without a channel, by the clock.
 */
#include "platform/audio/audio_system.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_device.h"
#include "platform/core/world.h"

namespace gs {

AudioSystem::AudioSystem(World& world, bool openDevice, size_t keptPlays) : world_(world), recorded_(keptPlays) {
    if (openDevice) device_ = openMixerDevice(world.log());
}

AudioSystem::~AudioSystem() = default;

AudioSystem::Voice* AudioSystem::find(int voice) {
    for (Voice& v : voices_)
        if (v.handle == voice) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::find(int voice) const { return const_cast<AudioSystem*>(this)->find(voice); }

int AudioSystem::play(const AudioClip& clip, float volume, bool loop, bool oneShot, std::string sourcePath) {
    const Time& time = world_.time();
    recorded_.push({time.time, clip.name(), std::move(sourcePath), volume, loop, oneShot});
    // Done before the device plays: afterwards an ended voice whose channel is reused would seem
    // to sound.
    std::erase_if(voices_, [this](const Voice& v) { return !sounding(v); });
    const int channel = device_ ? device_->play(clip, volume, loop) : -1;
    // A channel that a new voice takes no longer belongs to an older one.
    if (channel >= 0) std::erase_if(voices_, [channel](const Voice& v) { return v.channel == channel; });
    // Used when there is no channel: a 2.5 s clip started at 10 s of unscaled time sounds until
    // 12.5 s.
    const double end = loop ? std::numeric_limits<double>::infinity() : time.unscaledTime + clip.length();
    voices_.push_back({nextHandle_, channel, end});
    return nextHandle_++;
}

void AudioSystem::stop(int voice) {
    if (Voice* v = find(voice)) {
        if (device_) device_->stop(v->channel);
        std::erase_if(voices_, [voice](const Voice& x) { return x.handle == voice; });
    }
}

void AudioSystem::setVolume(int voice, float volume) {
    if (Voice* v = find(voice); v && device_) device_->setVolume(v->channel, volume);
}

bool AudioSystem::playing(int voice) const {
    const Voice* v = find(voice);
    return v && sounding(*v);
}

bool AudioSystem::sounding(const Voice& v) const {
    // A play that got channel -1 from the device falls back to the clock, as in a headless run.
    if (device_ && v.channel >= 0) return device_->playing(v.channel);
    return world_.time().unscaledTime < v.endTime;
}

void AudioSystem::inspect(OrderedJson& document) const {
    OrderedJson sounds = OrderedJson::array();
    // Times are rounded to microseconds: 1.23456789 is listed as 1.234568.
    for (const RecordedPlay& p : recorded_.entries())
        sounds.push_back({{"time", std::round(p.time * 1e6) / 1e6}, {"clip", p.clip}, {"source", p.source}});
    document["sounds"] = std::move(sounds);
    if (recorded_.dropped() > 0) document["soundsDropped"] = recorded_.dropped();
}

}  // namespace gs
