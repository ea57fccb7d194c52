#include "platform/core/random.h"

#include <cmath>
#include <limits>

namespace gs {

Random::Random(uint32_t seed) : engine_(seed) {}

void Random::seed(uint32_t s) { engine_.seed(s); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Reject the top partial block of 2^32 outputs so every value is equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % span;
    uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(a + static_cast<int64_t>(draw % span));
}

float Random::range(float a, float b) { return std::lerp(a, b, value()); }

float Random::value() {
    return static_cast<float>(static_cast<double>(engine_()) / std::numeric_limits<uint32_t>::max());
}

int roundToInt(float v) {
    if (std::isnan(v)) return 0;
    // Floats at the int limits round past them, so compare in double.
    const double rounded = std::nearbyint(static_cast<double>(v));
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace gs
