#pragma once
// The pieces the simulated adverts are drawn from: their colours and marks,
// a product's icon and its install button.
#include "platform/ads/ad_creatives.h"
#include "platform/ads/ad_painter.h"
#include "platform/ads/ad_service.h"

namespace gs {
class SimulatedAdService;
}

namespace gs::ad_art {

inline constexpr unsigned kInk = 0x1D2939;
inline constexpr unsigned kMutedInk = 0x667085;
inline constexpr unsigned kGold = 0xFDB022;
inline constexpr const char* kStars = "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85";
inline constexpr const char* kCross = "\xc3\x97";
inline constexpr const char* kTick = "\xe2\x9c\x93";

// The product an advert of this kind promotes now. Each kind starts at its own
// creative, so a banner and the video after it differ.
const AdCreative& creativeFor(const SimulatedAdService& ads, AdChannel channel);

// The little yellow mark real adverts carry, `u` pixels a point.
void adBadge(AdPainter& p, float x, float y, float u);
void appIcon(AdPainter& p, const PixelRect& r, const AdCreative& c);
void actionButton(AdPainter& p, const PixelRect& r, const AdCreative& c, float u);

}  // namespace gs::ad_art
