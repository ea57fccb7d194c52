/*
 * Keeps the handles of the sounds one object has started and passes play, stop and volume changes
 * on to the world's AudioSystem. The main voice and the one-shots are tracked apart, so play
 * replaces the former and leaves the latter running. Disabling or destroying the source stops both
 * kinds.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"

namespace gs {

GS_COMPONENT(AudioSource);

void AudioSource::play() {
    AudioSystem* audio = world().service<AudioSystem>();
    if (!audio || !clip) return;
    if (voice_) audio->stop(voice_);
    voice_ = audio->play(clip, volume, loop, false, gameObject().path());
}

void AudioSource::stop() {
    AudioSystem* audio = world().service<AudioSystem>();
    if (audio) {
        if (voice_) audio->stop(voice_);
        for (const OneShot& s : oneShots_) audio->stop(s.voice);
    }
    // Cleared so that a second stop, as when onDestroy follows onDisable, finds nothing left to
    // do.
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    AudioSystem* audio = world().service<AudioSystem>();
    if (!audio || !oneShot) return;
    // Finished one-shots are dropped here, which keeps the list from growing with each shot.
    std::erase_if(oneShots_, [audio](const OneShot& s) { return !audio->playing(s.voice); });
    oneShots_.push_back({audio->play(oneShot, volume * volumeScale, false, true, gameObject().path()), volumeScale});
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = world().service<AudioSystem>();
    if (!audio) return false;
    if (voice_ && audio->playing(voice_)) return true;
    for (const OneShot& s : oneShots_)
        if (audio->playing(s.voice)) return true;
    return false;
}

void AudioSource::setVolume(float value) {
    volume = value;
    AudioSystem* audio = world().service<AudioSystem>();
    if (!audio) return;
    if (voice_) audio->setVolume(voice_, volume);
    // Each one-shot keeps its own scale: at volume 0.5, one started with scale 0.5 is set to 0.25.
    for (const OneShot& s : oneShots_) audio->setVolume(s.voice, volume * s.volumeScale);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace gs
