#pragma once
// Building blocks for synthesised sounds: a mixing buffer, band-limited tones with envelopes,
// filtered noise bursts and level helpers.
#include <cstdint>
#include <vector>

namespace assetgen {

class SoundBuffer {
public:
    // A looping buffer wraps anything written past its end to its start, so tails cross the loop seam.
    explicit SoundBuffer(float seconds, bool looping = false);

    void add(long index, float value);
    long size() const { return static_cast<long>(samples_.size()); }
    const std::vector<float>& samples() const { return samples_; }

    // Scales the buffer so its loudest sample reaches `peak`.
    void normalise(float peak = 0.89f);
    // Short fades at both ends so a one-shot sound starts and stops without a click.
    void fadeEdges(float seconds = 0.002f);

private:
    std::vector<float> samples_;
    bool looping_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Level over a note: attack ramp, exponential fall towards `sustain`, linear release at the end.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.2f;  // time constant of the fall, seconds
    float sustain = 0;
    float release = 0.02f;

    float at(float t, float duration) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;
    float endFrequency = 0;  // non-zero: exponential glide to this frequency over the note
    float amplitude = 0.5f;
    Envelope envelope;
    float vibratoDepth = 0;  // fraction of the frequency
    float vibratoRate = 5;   // Hz
};

void addTone(SoundBuffer& out, float start, float duration, const Tone& tone);

enum class FilterMode { LowPass, BandPass, HighPass };

struct Noise {
    FilterMode mode = FilterMode::BandPass;
    float cutoff = 1000;
    float endCutoff = 0;  // non-zero: exponential sweep of the cutoff over the burst
    float resonance = 1;  // filter Q
    float amplitude = 0.5f;
    Envelope envelope;
    std::uint32_t seed = 1;
};

void addNoise(SoundBuffer& out, float start, float duration, const Noise& noise);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float noteFrequency(float midiNote);

}  // namespace assetgen
