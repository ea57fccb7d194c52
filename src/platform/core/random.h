#pragma once
#include <cstdint>
#include <random>

namespace gs {

// The game's random source. Draws are built from raw std::mt19937 output, so a
// seed gives the same sequence on every machine and standard library.
class Random {
public:
    explicit Random(uint32_t seed = 0);
    void seed(uint32_t s);

    int range(int a, int b);        // uniform over [a, b): excludes b; when b <= a returns a
    float range(float a, float b);  // uniform over [a, b], both ends included
    float value();                  // [0, 1]

private:
    std::mt19937 engine_;
};

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14);
// values beyond the int range saturate and NaN gives 0.
int roundToInt(float v);

}  // namespace gs
