/*
 * Draws the shared parts of the simulated adverts through an AdPainter and picks the product they
 * show. Sizes scale with the rectangle or with u.
 */
#include "platform/ads/ad_art.h"

#include <algorithm>

#include "platform/ads/simulated_ad_service.h"

namespace gs::ad_art {

const AdCreative& creativeFor(const SimulatedAdService& ads, AdChannel channel) {
    const size_t kind = static_cast<size_t>(channel);
    // A channel of value 1 with 3 adverts shown asks for creative 4, which wraps to the first of
    // four.
    return creative(static_cast<size_t>(ads.shownCounts()[kind]) + kind);
}

void adBadge(AdPainter& p, float x, float y, float u) {
    const PixelRect badge{x, y, 26 * u, 16 * u};
    p.roundRect(badge, 3 * u, rgb(kGold));
    p.text("Ad", 11 * u, true, rgb(kInk), badge);
}

void appIcon(AdPainter& p, const PixelRect& r, const AdCreative& c) {
    p.roundRect(r, r.w * 0.22f, rgb(c.icon));
    // A faint white layer over the upper half gives the icon a gloss.
    p.roundRect({r.x, r.y, r.w, r.h * 0.5f}, r.w * 0.22f, rgb(0xFFFFFF, 0.12f));
    p.text(c.symbol, r.h * 0.58f, true, rgb(0xFFFFFF), r);
}

void actionButton(AdPainter& p, const PixelRect& r, const AdCreative& c, float u) {
    p.roundRect(r, std::min(r.h / 2, 10 * u), rgb(c.action));
    p.text("INSTALL", std::min(r.h * 0.42f, 22 * u), true, rgb(0xFFFFFF), r);
}

}  // namespace gs::ad_art
