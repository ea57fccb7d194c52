#pragma once
// Small instruments built on the synth: bells, plucks, clicks and drums.
#include "core/synth.h"

namespace assetgen {

// A struck bell: a few inharmonic partials that die away at different speeds.
void bell(SoundBuffer& out, float start, float frequency, float amplitude, float decay = 0.35f);
// A soft mallet note (marimba-like): fundamental plus a quickly fading fourth harmonic.
void mallet(SoundBuffer& out, float start, float frequency, float amplitude, float length = 0.3f);
// A very short knock, pitched by the centre of its noise band.
void click(SoundBuffer& out, float start, float pitch, float amplitude, std::uint32_t seed);
void kick(SoundBuffer& out, float start, float amplitude);
void hat(SoundBuffer& out, float start, float amplitude, std::uint32_t seed);

}  // namespace assetgen
