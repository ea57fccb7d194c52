/*
 * Composes the menu loop and writes it out as one WAV. makeMusic walks the bars and beats, taking
 * bass and chord stabs from kChords and the tune from melody(), and mixes them with drums in a
 * single looping buffer. Both tables are indexed by bar number without a check, so each needs
 * kBars entries. Levels are set once, after the last note is in.
 */
#include <array>

#include "art/sets.h"
#include "audio/instruments.h"

namespace assetgen {

namespace {

constexpr float kBeat = 0.3f;  // 8 bars of 4 beats: a 9.6 s loop
constexpr int kBars = 8;

struct Note {
    float beat;    // within the bar
    float midi;
    float length;  // in beats
};

// I-V-vi-IV twice, the second time turning back through IV-V to the top.
constexpr std::array<std::array<float, 3>, kBars> kChords{{
    {60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}, {53, 57, 60}, {55, 59, 62}}};

// The table is built on the first call and shared afterwards. The note lengths in each bar add up
// to 4 beats, so the tune has no rests and no overlaps in its square layer.
const std::vector<std::vector<Note>>& melody() {
    static const std::vector<std::vector<Note>> bars = {
        {{0, 76, 1}, {1, 79, 1}, {2, 84, 1}, {3, 79, 1}},
        {{0, 74, 1}, {1, 79, 1}, {2, 83, 1}, {3, 81, 0.5f}, {3.5f, 79, 0.5f}},
        {{0, 81, 1}, {1, 84, 1}, {2, 88, 1.5f}, {3.5f, 86, 0.5f}},
        {{0, 84, 1}, {1, 81, 1}, {2, 77, 1}, {3, 81, 1}},
        {{0, 79, 0.5f}, {0.5f, 76, 0.5f}, {1, 79, 1}, {2, 84, 1}, {3, 88, 1}},
        {{0, 86, 1.5f}, {1.5f, 83, 0.5f}, {2, 79, 1}, {3, 83, 1}},
        {{0, 81, 1}, {1, 84, 1}, {2, 89, 1}, {3, 88, 0.5f}, {3.5f, 86, 0.5f}},
        {{0, 86, 1}, {1, 83, 1}, {2, 79, 2}},
    };
    return bars;
}

void lead(SoundBuffer& out, float start, float midi, float beats) {
    // Beats become seconds here: half a beat is 0.15 s. The mallet layer then gets 0.1 s more than
    // the square one, so it rings on under the next note.
    const float f = noteFrequency(midi), length = beats * kBeat;
    mallet(out, start, f, 0.32f, length + 0.1f);
    addTone(out, start, length, {.wave = Wave::Square, .frequency = f, .amplitude = 0.1f,
                                 .envelope = {0.01f, 0.12f, 0.35f, 0.05f}, .vibratoDepth = 0.003f, .vibratoRate = 5.5f});
}

void bass(SoundBuffer& out, float start, float midi) {
    addTone(out, start, kBeat * 0.9f, {.wave = Wave::Triangle, .frequency = noteFrequency(midi), .amplitude = 0.3f,
                                       .envelope = {0.005f, 0.12f, 0.3f, 0.05f}});
}

void snare(SoundBuffer& out, float start, std::uint32_t seed) {
    addNoise(out, start, 0.12f, {.mode = FilterMode::BandPass, .cutoff = 1900, .resonance = 0.9f, .amplitude = 0.25f,
                                 .envelope = {0.001f, 0.035f, 0, 0.03f}, .seed = seed});
}

}  // namespace

void makeMusic(AssetWriter& out) {
    // The buffer has to be a looping one: the last lead note starts at 9.0 s and its mallet asks
    // for 0.7 s, which runs past the 9.6 s end.
    SoundBuffer song(kBars * 4 * kBeat, true);
    for (int bar = 0; bar < kBars; ++bar) {
        const float t0 = bar * 4 * kBeat;
        const auto& chord = kChords[bar];
        // The bass takes the chord's lowest note two octaves down, then plays root, octave, fifth,
        // octave: 60 gives 36, 48, 43, 48.
        const float root = chord[0] - 24;
        const float bassLine[] = {root, root + 12, root + 7, root + 12};
        for (int beat = 0; beat < 4; ++beat) {
            const float t = t0 + beat * kBeat;
            bass(song, t, bassLine[beat]);
            if (beat % 2 == 0) kick(song, t, 0.35f);
            else snare(song, t, 100 + bar * 4 + beat);
            // Seeds run from 100 to 131 for snares and 200 to 231 for hats, so no two hits in the
            // loop share one.
            hat(song, t + kBeat / 2, 0.12f, 200 + bar * 4 + beat);
            if (beat % 2 == 1)
                for (float n : chord) mallet(song, t + kBeat / 2, noteFrequency(n), 0.07f, kBeat * 0.8f);
        }
        for (const Note& n : melody()[bar]) lead(song, t0 + n.beat * kBeat, n.midi, n.length);
    }
    // Scaling waits until all layers are in, because the amplitudes above only set the balance
    // between them.
    song.normalise(0.8f);
    out.sound("sounds/music_menu.wav", song, "Menu music: cheerful mallet tune over bass and light drums; loops seamlessly.");
}

}  // namespace assetgen
