#pragma once
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"

namespace gs {

// Plays sounds from its object. play() plays `clip` (looping when `loop`),
// replacing what this source played before; playOneShot plays a clip once
// on top of it. playOnAwake plays the clip when the source is enabled.
class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    void play();
    void stop();
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    void setVolume(float value);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    template <class T> static void describe(T& t) {
        t.field("clip", &AudioSource::clip);
        t.field("volume", &AudioSource::volume);
        t.field("loop", &AudioSource::loop);
        t.field("playOnAwake", &AudioSource::playOnAwake);
        t.operation("play", &AudioSource::play);
        t.operation("stop", &AudioSource::stop);
    }

private:
    struct OneShot {
        int voice;
        float volumeScale;
    };
    int voice_ = 0;  // the audio system's handle of what play() started; 0 = none
    std::vector<OneShot> oneShots_;
};

}  // namespace gs
