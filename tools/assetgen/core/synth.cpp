/*
 * Synthesises tones and filtered noise sample by sample and mixes them into a SoundBuffer. Both
 * generators convert seconds to sample indices, glide their frequency or cutoff, shape the level
 * with the envelope, and add to what the buffer already holds, so sounds can overlap. Level
 * changes such as normalise act on the whole mix and belong after the last add.
 */
#include "core/synth.h"

#include <algorithm>
#include <cmath>

#include "core/geometry.h"
#include "core/wav.h"

namespace assetgen {

namespace {

// Sums harmonics below the Nyquist limit so square and saw waves do not alias.
float waveSample(Wave wave, float phase, float frequency) {
    const float twoPi = 2 * kPi;
    if (wave == Wave::Sine) return std::sin(twoPi * phase);
    // The limit is 9922.5 Hz: a 440 Hz note gets 22 harmonics, a 100 Hz note stops at the cap of
    // 40, and a very high one keeps its fundamental.
    const int harmonics = std::clamp(static_cast<int>(kSampleRate * 0.45f / std::max(frequency, 1.0f)), 1, 40);
    float sum = 0;
    for (int k = 1; k <= harmonics; ++k) {
        const float h = std::sin(twoPi * phase * k);
        switch (wave) {
            case Wave::Square: if (k % 2 == 1) sum += h / k; break;
            case Wave::Saw: sum += (k % 2 == 1 ? h : -h) / k; break;
            // Odd harmonics alternate in sign: k = 1 adds, 3 subtracts, 5 adds.
            case Wave::Triangle: if (k % 2 == 1) sum += ((k / 2) % 2 == 0 ? h : -h) / (k * k); break;
            case Wave::Sine: break;
        }
    }
    switch (wave) {
        // A truncated series overshoots near its jumps; with many harmonics a peak of about 1.18
        // comes down to 0.94.
        case Wave::Square: return sum * 4 / kPi * 0.8f;
        case Wave::Saw: return sum * 2 / kPi * 0.8f;
        case Wave::Triangle: return sum * 8 / (kPi * kPi);
        case Wave::Sine: break;
    }
    return 0;
}

// Zero-delay state-variable filter: stable for any cutoff below Nyquist.
class StateVariableFilter {
public:
    float process(float input, float cutoff, float q, FilterMode mode) {
        // The cap keeps tan away from its pole at half the sample rate.
        const float g = std::tan(kPi * std::min(cutoff, kSampleRate * 0.45f) / kSampleRate);
        const float k = 1 / q;
        const float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const float v3 = input - ic2_;
        const float v1 = a1 * ic1_ + a2 * v3;
        const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // The two states carry the filter's memory to the next sample, so they change only after
        // v1 and v2 are computed, and process must run once per sample in order.
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
            case FilterMode::LowPass: return v2;
            case FilterMode::BandPass: return v1;
            case FilterMode::HighPass: return input - k * v1 - v2;
        }
        return v2;
    }

private:
    float ic1_ = 0, ic2_ = 0;
};

// Moves by equal ratios, as pitch is heard: from 200 to 800, halfway is 400. A target of 0 means
// no glide.
float glide(float from, float to, float t) { return to > 0 ? from * std::pow(to / from, t) : from; }

}  // namespace

SoundBuffer::SoundBuffer(float seconds, bool looping)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f), looping_(looping) {}

void SoundBuffer::add(long index, float value) {
    const long n = size();
    // Negative indices wrap as well: in a buffer of 10, -3 becomes 7. A one-shot buffer drops
    // whatever falls outside.
    if (looping_) index = ((index % n) + n) % n;
    if (index >= 0 && index < n) samples_[index] += value;
}

void SoundBuffer::normalise(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale by and stays as it is.
    if (loudest <= 0) return;
    for (float& s : samples_) s *= peak / loudest;
}

void SoundBuffer::fadeEdges(float seconds) {
    // Limiting each fade to half the buffer keeps the two from overlapping.
    const long n = std::min(size() / 2, static_cast<long>(seconds * kSampleRate));
    for (long i = 0; i < n; ++i) {
        const float gain = static_cast<float>(i) / n;
        samples_[i] *= gain;
        samples_[size() - 1 - i] *= gain;
    }
}

float Envelope::at(float t, float duration) const {
    if (t < 0 || t > duration) return 0;
    // The quarter-sine attack reaches 1 just where the exponential fall begins, so the level has
    // no jump. An attack of 0 skips the division, since t is not below 0 here.
    float level = t < attack ? std::sin(0.5f * kPi * t / attack)
                             : sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4f));
    const float untilEnd = duration - t;
    if (untilEnd < release) level *= untilEnd / release;
    return level;
}

void addTone(SoundBuffer& out, float start, float duration, const Tone& tone) {
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(duration * kSampleRate);
    float phase = 0;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float frequency = glide(tone.frequency, tone.endFrequency, t / duration);
        frequency *= 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoRate * t);
        out.add(first + i, waveSample(tone.wave, phase, frequency) * tone.amplitude * tone.envelope.at(t, duration));
        // Accumulating phase, rather than multiplying frequency by time, keeps the wave continuous
        // through glides and vibrato. Dropping whole cycles preserves float precision and changes
        // no harmonic, as each completes whole cycles too.
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);
    }
}

void addNoise(SoundBuffer& out, float start, float duration, const Noise& noise) {
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(duration * kSampleRate);
    StateVariableFilter filter;
    std::uint32_t state = noise.seed * 2654435761u + 1;
    for (long i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits become a value from -1 up to just below 1.
        const float white = static_cast<float>(state >> 8) / (1 << 24) * 2 - 1;
        const float t = static_cast<float>(i) / kSampleRate;
        const float cutoff = glide(noise.cutoff, noise.endCutoff, t / duration);
        const float filtered = filter.process(white, cutoff, noise.resonance, noise.mode);
        out.add(first + i, filtered * noise.amplitude * noise.envelope.at(t, duration));
    }
}

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float noteFrequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12); }

}  // namespace assetgen
