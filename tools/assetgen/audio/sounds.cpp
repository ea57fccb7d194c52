/*
 * Synthesises the game's sound effects and writes each as a WAV. Each builder fills a buffer of
 * fixed length and returns it unfinished; makeSounds gathers them in a table, sets their levels
 * and hands them to the writer. One-shots and loops part ways at that last step: one-shots get
 * their edges faded, while loops rely on a looping buffer to join end to start. Times are in
 * seconds, and notes passed to noteFrequency are MIDI numbers.
 */
#include "art/sets.h"
#include "audio/instruments.h"

namespace assetgen {

namespace {

SoundBuffer whoosh() {
    SoundBuffer s(0.36f);
    // The noise sweep fills the whole buffer, while the falling triangle tone below covers only
    // the first 0.14 s and gives the release its snap.
    addNoise(s, 0, 0.36f, {.mode = FilterMode::BandPass, .cutoff = 350, .endCutoff = 2600, .resonance = 3,
                           .amplitude = 1, .envelope = {0.09f, 0.12f, 0.2f, 0.18f}, .seed = 3});
    addTone(s, 0, 0.14f, {.wave = Wave::Triangle, .frequency = 320, .endFrequency = 110, .amplitude = 0.35f,
                          .envelope = {0.003f, 0.04f, 0, 0.05f}});
    return s;
}

SoundBuffer collide() {
    SoundBuffer s(0.12f);
    // Three layers start together but last 0.05, 0.1 and 0.12 s, so the noise marks the impact and
    // the lowest tone is left ringing last.
    addNoise(s, 0, 0.05f, {.mode = FilterMode::BandPass, .cutoff = 2600, .resonance = 2.5f, .amplitude = 1.2f,
                           .envelope = {0.0008f, 0.01f, 0, 0.01f}, .seed = 5});
    addTone(s, 0, 0.1f, {.frequency = 1250, .endFrequency = 950, .amplitude = 0.5f, .envelope = {0.001f, 0.022f, 0, 0.03f}});
    addTone(s, 0, 0.12f, {.frequency = 540, .endFrequency = 470, .amplitude = 0.45f, .envelope = {0.001f, 0.035f, 0, 0.04f}});
    return s;
}

SoundBuffer coin() {
    SoundBuffer s(0.32f);
    const float notes[][2] = {{0, 987.8f}, {0.075f, 1318.5f}};
    for (const auto& [at, f] : notes) {
        // Each note runs to the end of the buffer, so the second gets 0.32 - 0.075 = 0.245 s and
        // the first is still sounding beneath it.
        addTone(s, at, 0.32f - at, {.wave = Wave::Square, .frequency = f, .amplitude = 0.18f, .envelope = {0.002f, 0.09f, 0, 0.05f}});
        addTone(s, at, 0.32f - at, {.frequency = f, .amplitude = 0.5f, .envelope = {0.002f, 0.12f, 0, 0.05f}});
    }
    return s;
}

SoundBuffer complete() {
    SoundBuffer s(1.25f);
    const float arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    // The notes start at 0, 0.1, 0.2 and 0.3 s and last 0.25 s, so the final one reaches 0.55 s
    // and overlaps the chord that enters at 0.42 s.
    for (int i = 0; i < 4; ++i) mallet(s, i * 0.1f, noteFrequency(arpeggio[i]), 0.45f, 0.25f);
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
        const float f = noteFrequency(note);
        // The chord's start and length add up to 1.25 s, the size of the buffer; moving one means
        // changing the other.
        addTone(s, 0.42f, 0.83f, {.wave = Wave::Triangle, .frequency = f, .amplitude = 0.22f,
                                  .envelope = {0.01f, 0.35f, 0.25f, 0.3f}, .vibratoDepth = 0.004f, .vibratoRate = 6});
        addTone(s, 0.42f, 0.83f, {.wave = Wave::Square, .frequency = f, .amplitude = 0.05f, .envelope = {0.01f, 0.25f, 0.1f, 0.3f}});
    }
    // The sparkles cycle through notes 96, 100, 104, 96, 100, starting between 0.5 and 0.78 s on
    // top of the held chord.
    for (int i = 0; i < 5; ++i) bell(s, 0.5f + i * 0.07f, noteFrequency(96 + (i % 3) * 4), 0.07f, 0.15f);
    return s;
}

SoundBuffer start() {
    SoundBuffer s(0.62f);
    bell(s, 0, noteFrequency(81), 0.5f, 0.16f);      // A5
    // This bell asks for 0.22 * 5 = 1.1 s, well past the 0.62 s buffer, so the edge fade in
    // finishOneShot is what softens its end.
    bell(s, 0.22f, noteFrequency(88), 0.55f, 0.22f);  // E6
    return s;
}

SoundBuffer tap() {
    SoundBuffer s(0.06f);
    addTone(s, 0, 0.06f, {.frequency = 1800, .endFrequency = 900, .amplitude = 0.7f, .envelope = {0.001f, 0.012f, 0, 0.02f}});
    addNoise(s, 0, 0.02f, {.mode = FilterMode::HighPass, .cutoff = 4000, .amplitude = 0.3f, .envelope = {0.0005f, 0.004f, 0, 0.005f}, .seed = 9});
    return s;
}

SoundBuffer timeOver() {
    SoundBuffer s(0.8f);
    // The two voices lie 8 Hz apart, so they beat against each other eight times a second, which
    // makes the buzzer rough. The squares an octave up differ by 16 Hz and beat twice as fast.
    for (float f : {138.0f, 146.0f}) {
        addTone(s, 0, 0.78f, {.wave = Wave::Saw, .frequency = f, .amplitude = 0.3f, .envelope = {0.01f, 0.5f, 0.7f, 0.12f}});
        addTone(s, 0, 0.78f, {.wave = Wave::Square, .frequency = f * 2, .amplitude = 0.08f, .envelope = {0.01f, 0.5f, 0.7f, 0.12f}});
    }
    return s;
}

SoundBuffer normalOver() {
    SoundBuffer s(1.05f);
    const float notes[][3] = {{0, 67, 0.24f}, {0.24f, 66, 0.24f}, {0.48f, 65, 0.55f}};  // G4 F#4 F4, the last held and wobbling
    for (const auto& [at, note, length] : notes) {
        // The last note is recognised by its pitch, not its position, so changing 65 in the table
        // means changing it here too. The exact float comparison works because small whole numbers
        // are stored exactly.
        const bool last = note == 65;
        // Only the last note slides, from 65 down to 63.6, about one and a half semitones, with
        // four times the vibrato depth of the others.
        const Tone voice{.wave = Wave::Triangle, .frequency = noteFrequency(note), .endFrequency = last ? noteFrequency(63.6f) : 0,
                         .amplitude = 0.45f, .envelope = {0.02f, 0.4f, 0.6f, 0.08f}, .vibratoDepth = last ? 0.012f : 0.003f,
                         .vibratoRate = 5.5f};
        addTone(s, at, length, voice);
        // Copying the voice keeps pitch, slide, envelope and vibrato identical, so the quieter
        // square layer moves in step with the triangle.
        Tone reed = voice;
        reed.wave = Wave::Square;
        reed.amplitude = 0.08f;
        addTone(s, at, length, reed);
    }
    return s;
}

SoundBuffer opponentSide() {
    SoundBuffer s(0.3f);
    addNoise(s, 0, 0.2f, {.mode = FilterMode::BandPass, .cutoff = 3200, .endCutoff = 700, .resonance = 1.6f, .amplitude = 0.9f,
                          .envelope = {0.04f, 0.06f, 0.2f, 0.06f}, .seed = 13});
    // The pop enters 0.03 s before the swoosh ends and finishes exactly at the end of the 0.3 s
    // buffer.
    addTone(s, 0.17f, 0.13f, {.frequency = 620, .endFrequency = 240, .amplitude = 0.7f, .envelope = {0.002f, 0.03f, 0, 0.04f}});
    return s;
}

// Twelve ratchet ticks a second, written into a looping buffer so the loop has no seam.
SoundBuffer wheel() {
    SoundBuffer s(1.0f, true);
    // The float divisor matters: integer division would put all the ticks at 0. The last tick
    // falls at 11/12 s, one step before the restart, and the even count keeps the two pitches
    // alternating across the seam.
    for (int i = 0; i < 12; ++i) click(s, i / 12.0f, i % 2 == 0 ? 2300.0f : 2100.0f, 0.6f, 20 + i);
    return s;
}

SoundBuffer warning() {
    SoundBuffer s(1.0f, true);
    click(s, 0, 1700, 0.8f, 31);
    // Half of the 1 s loop separates tick from tock, so the spacing stays even when the sound
    // repeats.
    click(s, 0.5f, 1150, 0.8f, 32);
    return s;
}

SoundBuffer popup() {
    SoundBuffer s(0.16f);
    addTone(s, 0, 0.16f, {.frequency = 280, .endFrequency = 760, .amplitude = 0.7f, .envelope = {0.004f, 0.045f, 0, 0.05f}});
    addTone(s, 0.02f, 0.1f, {.frequency = 1400, .amplitude = 0.12f, .envelope = {0.002f, 0.02f, 0, 0.03f}});
    return s;
}

SoundBuffer chest() {
    SoundBuffer s(0.85f);
    click(s, 0, 900, 0.7f, 41);
    click(s, 0.07f, 1300, 0.7f, 42);
    const float run[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
    // The bells begin at 0.14 s, one more 0.07 s step after the two lock clicks, and the fifth
    // starts at 0.36 s.
    for (int i = 0; i < 5; ++i) bell(s, 0.14f + i * 0.055f, noteFrequency(run[i]), 0.3f, 0.14f);
    addNoise(s, 0.14f, 0.7f, {.mode = FilterMode::HighPass, .cutoff = 6000, .amplitude = 0.06f,
                              .envelope = {0.05f, 0.25f, 0, 0.2f}, .seed = 43});
    return s;
}

// The fade comes first so that the level is measured on what remains. In the other order, a peak
// near an edge would set the gain and then be faded away, leaving the sound too quiet.
void finishOneShot(SoundBuffer& s) {
    s.fadeEdges();
    s.normalise();
}

}  // namespace

void makeSounds(AssetWriter& out) {
    struct Effect {
        // Used for the output path only, as the file's name without folder or extension.
        const char* file;
        SoundBuffer sound;
        bool loops;
        const char* description;
    };
    Effect effects[] = {
        {"whoosh", whoosh(), false, "Shot release: rising noise sweep with a low band snap."},
        {"collide", collide(), false, "Puck-on-puck clack."},
        {"coin", coin(), false, "Coin pickup: bright two-note chime."},
        {"complete", complete(), false, "Win fanfare: mallet arpeggio into a held major chord with sparkles."},
        {"start", start(), false, "Match start: two bell dings."},
        {"tap", tap(), false, "UI tap: tiny click."},
        {"timeover", timeOver(), false, "Time over: low buzzer."},
        {"normalover", normalOver(), false, "Match lost: sad descending three notes."},
        {"opponentside", opponentSide(), false, "Puck reaches the opponent's side: swoosh then pop."},
        {"wheel", wheel(), true, "Opponent search: ratchet ticks, loops seamlessly."},
        {"warning", warning(), true, "Last seconds: clock tick-tock, loops seamlessly."},
        {"popup", popup(), false, "Popup opens: soft rising pop."},
        {"chest", chest(), false, "Chest unlock: lock clicks and a sparkling run of bells."},
    };
    for (Effect& e : effects) {
        // Loops skip the fade, which would leave a dip in volume at every repeat. The loop
        // variable is a reference, so the finished samples are the ones written below.
        if (e.loops) e.sound.normalise();
        else finishOneShot(e.sound);
        out.sound(std::string("sounds/") + e.file + ".wav", e.sound, e.description);
    }
}

}  // namespace assetgen
