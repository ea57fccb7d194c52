/*
 * Builds every instrument by layering synth tones and noise into the caller's buffer, with the
 * layers of one hit sharing the same start time in seconds. Nothing is returned and no overall
 * level is set here, so callers can stack hits and must finish the buffer themselves.
 */
#include "audio/instruments.h"

namespace assetgen {

void bell(SoundBuffer& out, float start, float frequency, float amplitude, float decay) {
    const float partials[][3] = {{1, 1, 1}, {2, 0.45f, 0.6f}, {2.76f, 0.3f, 0.4f}, {5.4f, 0.12f, 0.2f}};
    // With frequency 440 and decay 0.35, the 2.76 partial sounds at 1214.4 Hz and asks for 0.35 *
    // 0.4 * 5 = 0.7 s, against 1.75 s for the fundamental.
    for (const auto& [ratio, level, speed] : partials)
        addTone(out, start, decay * speed * 5, {.frequency = frequency * ratio, .amplitude = amplitude * level,
                                                .envelope = {0.002f, decay * speed, 0, 0.05f}});
}

void mallet(SoundBuffer& out, float start, float frequency, float amplitude, float length) {
    addTone(out, start, length, {.frequency = frequency, .amplitude = amplitude, .envelope = {0.004f, length * 0.45f, 0, 0.04f}});
    // The overtone keeps its 0.12 s whatever the note length, so long and short notes share the
    // same attack.
    addTone(out, start, 0.12f, {.frequency = frequency * 4, .amplitude = amplitude * 0.25f, .envelope = {0.002f, 0.03f, 0, 0.02f}});
}

void click(SoundBuffer& out, float start, float pitch, float amplitude, std::uint32_t seed) {
    // The noise band sits an octave above the tone: pitch 2300 puts it at 4600 Hz while the tone
    // falls from 2300 to 1840 Hz.
    addNoise(out, start, 0.04f, {.mode = FilterMode::BandPass, .cutoff = pitch * 2, .resonance = 3, .amplitude = amplitude * 1.6f,
                                 .envelope = {0.0008f, 0.006f, 0, 0.005f}, .seed = seed});
    addTone(out, start, 0.06f, {.frequency = pitch, .endFrequency = pitch * 0.8f, .amplitude = amplitude,
                                .envelope = {0.001f, 0.012f, 0, 0.01f}});
}

void kick(SoundBuffer& out, float start, float amplitude) {
    addTone(out, start, 0.25f, {.frequency = 150, .endFrequency = 48, .amplitude = amplitude, .envelope = {0.002f, 0.09f, 0, 0.04f}});
}

void hat(SoundBuffer& out, float start, float amplitude, std::uint32_t seed) {
    addNoise(out, start, 0.07f, {.mode = FilterMode::HighPass, .cutoff = 7000, .resonance = 0.8f, .amplitude = amplitude,
                                 .envelope = {0.001f, 0.02f, 0, 0.01f}, .seed = seed});
}

}  // namespace assetgen
