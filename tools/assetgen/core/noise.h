#pragma once
// Deterministic value noise for textures (felt, wood grain, frost). Same seed, same picture.
#include <cstdint>

#include "core/geometry.h"

namespace assetgen {

class ValueNoise {
public:
    // A non-zero period makes the noise repeat along x every `periodX` lattice cells, for tiling.
    explicit ValueNoise(std::uint32_t seed, int periodX = 0) : seed_(seed), periodX_(periodX) {}

    // Smooth noise in 0..1 with one lattice cell per unit, summed over `octaves` layers that
    // are each twice as fine and half as strong.
    float fractal(Vec2 p, int octaves) const;
    // A hashed value in 0..1 for an integer cell; also a handy per-item random draw.
    float cell(int x, int y) const;

private:
    float sample(Vec2 p, int period) const;  // a single layer
    float hashed(int x, int y, int period) const;

    std::uint32_t seed_;
    int periodX_;
};

}  // namespace assetgen
