#pragma once
#include <cstddef>

namespace gs {

// One made-up product the simulated adverts promote: what it says and its colours (0xRRGGBB).
struct AdCreative {
    const char* name;
    const char* tagline;
    const char* symbol;  // drawn on its icon
    const char* rating;
    unsigned top, bottom;  // the background, graded top to bottom
    unsigned icon, action;
};

// The creatives take turns: the n-th advert of a kind shows creative(n + offset).
const AdCreative& creative(size_t n);

}  // namespace gs
