/*
 * Keeps the fixed table of made-up products and hands them out in rotation.
 */
#include "platform/ads/ad_creatives.h"

#include <array>

namespace gs {

namespace {
// Invented products; none of them exists.
constexpr std::array<AdCreative, 4> kCreatives{{
    {"Marble Rush", "Roll, jump and race to the top!", "\xe2\x97\x8f", "4.6", 0x3A1C71, 0xD76D77, 0xFF8A00, 0x12B76A},
    {"Tiny Kingdoms", "Build your castle. Rule the land.", "\xe2\x99\x9b", "4.4", 0x0F2027, 0x2C7744, 0x2E86DE, 0xF79009},
    {"Word Garden", "A calm puzzle for every day", "\xe2\x9c\xbf", "4.8", 0x134E5E, 0x71B280, 0xE04F9F, 0x1570EF},
    {"Sky Courier", "Deliver parcels above the clouds", "\xe2\x9c\x88", "4.5", 0x1E3C72, 0x2A5298, 0x00B4D8, 0xE5484D},
}};
}  // namespace

// Wraps around, so n may be of any size: with four products, 5 gives index 1. The reference points
// into static data and stays valid throughout the run.
const AdCreative& creative(size_t n) { return kCreatives[n % kCreatives.size()]; }

}  // namespace gs
