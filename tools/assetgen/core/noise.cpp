/*
 * Hashes integer lattice cells into repeatable values and blends them into smooth layered noise. A
 * point passes from fractal to sample, which interpolates four hashed corners. Nothing is stored
 * between calls, so results depend on the seed, period and arguments alone.
 */
#include "core/noise.h"

#include <cmath>

namespace assetgen {

float ValueNoise::cell(int x, int y) const { return hashed(x, y, periodX_); }

float ValueNoise::hashed(int x, int y, int period) const {
    // The second modulo brings negative cells into range: with period 8, x = -3 becomes 5.
    if (period > 0) x = ((x % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u + static_cast<std::uint32_t>(y) * 0xd8163841u +
                      seed_ * 0x9e3779b9u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    // 24 bits fit a float exactly, so both 0 and 1 can be reached.
    return (h & 0xffffff) / static_cast<float>(0xffffff);
}

float ValueNoise::sample(Vec2 p, int period) const {
    const int x0 = static_cast<int>(std::floor(p.x));
    const int y0 = static_cast<int>(std::floor(p.y));
    const float fx = smoothstep(0, 1, p.x - x0);
    const float fy = smoothstep(0, 1, p.y - y0);
    const float top = lerp(hashed(x0, y0, period), hashed(x0 + 1, y0, period), fx);
    const float bottom = lerp(hashed(x0, y0 + 1, period), hashed(x0 + 1, y0 + 1, period), fx);
    return lerp(top, bottom, fy);
}

float ValueNoise::fractal(Vec2 p, int octaves) const {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is offset so the lattices of different octaves do not line up; a finer
        // octave has proportionally more cells per period.
        const int scale = 1 << i;
        sum += sample(p * static_cast<float>(scale) + Vec2{i * 17.0f, i * 9.1f}, periodX_ * scale) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights (1.75 for three octaves) keeps the result in 0..1; octaves
    // must be at least 1.
    return sum / total;
}

}  // namespace assetgen
