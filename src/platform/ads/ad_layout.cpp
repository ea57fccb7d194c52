/*
 * Turns a screen size into pixel rectangles by scaling lengths in points with a single unit.
 */
#include "platform/ads/ad_layout.h"

#include <algorithm>

#include "platform/ads/ad_service.h"

namespace gs {

namespace {
constexpr float kPhoneWidth = 360.0f;  // points: a phone held upright, which an adaptive banner spans
constexpr float kBannerHeight = 50.0f;
}  // namespace

// The tighter direction sets the unit, with a floor of 0.25. A 720 x 640 screen gives min(2, 1) =
// 1, so the column is 360 wide and starts at x = 180.
AdLayout::AdLayout(float width, float height)
    : unit(std::max(0.25f, std::min(width / 360.0f, height / 640.0f))), screen{0, 0, width, height} {
    const float side = 36.0f * unit;
    closeButton = {width - side - 10.0f * unit, 10.0f * unit, side, side};
    topBar = {0, 0, width, 56.0f * unit};
    const float columnWidth = std::min(width, kPhoneWidth * unit);
    column = {(width - columnWidth) / 2.0f, 0, columnWidth, height};
}

// Later tests win: right over left, middle over top. Centre and bottom are the starting values and
// need no test.
PixelRect AdLayout::banner(int alignment) const {
    const float w = std::min(screen.w, kPhoneWidth * unit);
    const float h = kBannerHeight * unit;
    float x = (screen.w - w) / 2.0f;
    if (alignment & ad_align::left) x = 0.0f;
    if (alignment & ad_align::right) x = screen.w - w;
    float y = screen.h - h;
    if (alignment & ad_align::top) y = 0.0f;
    if (alignment & ad_align::middle) y = (screen.h - h) / 2.0f;
    return {x, y, w, h};
}

// The right and bottom edges are outside, so touching rectangles never share a point.
bool contains(const PixelRect& r, glm::vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

}  // namespace gs
