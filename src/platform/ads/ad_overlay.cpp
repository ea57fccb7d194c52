/*
 * Draws the simulated adverts over the screen and tells what part of them a press hits. Each frame
 * draw notes the screen size, points the shared painter at the target and picks a full-screen
 * advert or, failing that, the banner. The parts that stand still are drawn once through layer and
 * copied afterwards, while the close button and its countdown are drawn afresh on top. Drawing and
 * spotAt both build their rectangles from AdLayout, so presses follow what is seen.
 */
#include "platform/ads/ad_overlay.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/ads/ad_art.h"
#include "platform/ads/ad_layout.h"
#include "platform/ads/simulated_ad_service.h"

namespace gs {

using namespace ad_art;

// The callback runs only when no picture is stored under this key, so whatever changes the picture
// must be part of the key. Position is left out: a banner that moves to another alignment reuses
// its picture.
Sprite AdOverlay::layer(const char* name, const AdCreative& c, glm::vec2 size, const std::function<void()>& draw) {
    const std::string key = fmt::format("{}/{}/{}x{}", name, c.name, size.x, size.y);
    return layers_.get(key, size, paint_, draw);
}

// While a full-screen advert shows, a press is either Close or Advert and never None, wherever it
// lands. Before the close button appears, a press on its place counts as Advert.
AdSpot AdOverlay::spotAt(glm::vec2 point, glm::vec2 size, const SimulatedAdService& ads) {
    const AdLayout layout(size.x, size.y);
    if (ads.showing() != SimulatedAdService::Showing::None) {
        // The close button takes a press a little outside its drawing, as fingers are wide.
        PixelRect close = layout.closeButton;
        // At a unit of 3 the button is drawn 108 pixels wide and takes presses over 108 + 2 * 24 =
        // 156.
        const float grow = 8 * layout.unit;
        close = {close.x - grow, close.y - grow, close.w + 2 * grow, close.h + 2 * grow};
        return ads.closeButtonShown() && contains(close, point) ? AdSpot::Close : AdSpot::Advert;
    }
    if (ads.bannerShown() && contains(layout.banner(ads.bannerAlignment()), point)) return AdSpot::Advert;
    return AdSpot::None;
}

void AdOverlay::draw(Painter& painter, const SimulatedAdService& ads) {
    // The draw methods read size_ and paint_, so both must be set before any of them is called.
    size_ = {static_cast<float>(painter.width()), static_cast<float>(painter.height())};
    paint_.begin(painter);
    // A full-screen advert returns at once, so the banner is not drawn with it.
    switch (ads.showing()) {
        case SimulatedAdService::Showing::Interstitial: drawInterstitial(ads); return;
        case SimulatedAdService::Showing::Rewarded: drawRewarded(ads); return;
        case SimulatedAdService::Showing::None: break;
    }
    if (ads.bannerShown()) drawBanner(ads);
}

void AdOverlay::drawBanner(const SimulatedAdService& ads) {
    const AdLayout layout(size_.x, size_.y);
    const float u = layout.unit;
    const PixelRect at = layout.banner(ads.bannerAlignment());
    const AdCreative& c = creativeFor(ads, AdChannel::Banner);
    // Coordinates inside the callback start at the layer's own corner; only the finished picture
    // is placed at the banner's position. With a unit of 1 the banner is 360 x 50, the icon 36
    // wide, the button starts at 262, and the text runs from 56 for 198, leaving a gap of 8 before
    // the button.
    paint_.picture(layer("banner", c, {at.w, at.h}, [&] {
        const PixelRect r{0, 0, at.w, at.h};
        paint_.fill(r, rgb(0xFFFFFF));
        paint_.fill({0, 0, r.w, std::max(1.0f, u * 0.5f)}, rgb(0xD0D5DD));
        const float iconSide = r.h - 14 * u;
        appIcon(paint_, {10 * u, 7 * u, iconSide, iconSide}, c);
        adBadge(paint_, 2 * u, 2 * u, u * 0.8f);
        const PixelRect button{r.w - 98 * u, (r.h - 32 * u) / 2, 88 * u, 32 * u};
        actionButton(paint_, button, c, u);
        const float textX = 20 * u + iconSide;
        const float textW = button.x - textX - 8 * u;
        paint_.text(c.name, 16 * u, true, rgb(kInk), {textX, 6 * u, textW, r.h / 2 - 4 * u}, AdPainter::Align::Left);
        const PixelRect lower{textX, r.h / 2, textW, r.h / 2 - 6 * u};
        // The width of the drawn stars tells where the rating begins.
        const float starsW = paint_.text(kStars, 12 * u, false, rgb(kGold), lower, AdPainter::Align::Left);
        paint_.text(fmt::format("{}  FREE", c.rating), 12 * u, false, rgb(kMutedInk),
                    {lower.x + starsW + 6 * u, lower.y, lower.w - starsW, lower.h}, AdPainter::Align::Left);
    }), at, true);
}

// Changes from frame to frame, so it is drawn directly and not kept as a layer.
void AdOverlay::drawCloseButton(const SimulatedAdService& ads, double closeDelay) {
    const AdLayout layout(size_.x, size_.y);
    const PixelRect& r = layout.closeButton;
    const glm::vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    paint_.disc(centre, r.w / 2, rgb(0x000000, 0.55f));
    if (ads.closeButtonShown()) {
        paint_.text(kCross, r.h * 0.8f, false, rgb(0xFFFFFF), {r.x, r.y - r.h * 0.06f, r.w, r.h});
        return;
    }
    // Until the button comes, a ring runs down the seconds left.
    const double left = std::max(0.0, closeDelay - ads.showingSeconds());
    // The ring shows the share of the delay still left: with a delay of 5 seconds, 2.4 seconds in
    // leaves 2.6, a share of 0.52. The lower bound of 0.1 prevents a division by zero when there
    // is no delay.
    paint_.ring(centre, r.w / 2 - 2 * layout.unit, 3 * layout.unit, static_cast<float>(left / std::max(0.1, closeDelay)),
                rgb(0xFFFFFF, 0.9f));
    // Rounded up, so 2.6 seconds left reads 3 and the number stays at 1 through the last second.
    paint_.text(fmt::format("{}", static_cast<int>(std::ceil(left))), r.h * 0.42f, true, rgb(0xFFFFFF), r);
}

void AdOverlay::drawInterstitial(const SimulatedAdService& ads) {
    const AdLayout layout(size_.x, size_.y);
    const float u = layout.unit, w = size_.x, h = size_.y;
    const AdCreative& c = creativeFor(ads, AdChannel::Interstitial);
    // The layer covers the whole screen and its size is in the key, so a resized window gets a new
    // drawing.
    paint_.picture(layer("interstitial", c, size_, [&] {
        paint_.gradient(layout.screen, rgb(c.top), rgb(c.bottom));
        // Soft lights behind the product.
        paint_.disc({w * 0.15f, h * 0.18f}, 90 * u, rgb(0xFFFFFF, 0.06f));
        paint_.disc({w * 0.9f, h * 0.42f}, 120 * u, rgb(0xFFFFFF, 0.05f));
        paint_.disc({w * 0.3f, h * 0.78f}, 70 * u, rgb(0xFFFFFF, 0.05f));
        // Card, tagline and button keep to the column, while the gradient spans the full width of
        // a wide screen.
        const float left = layout.column.x, across = layout.column.w;
        const float iconSide = 120 * u;
        const PixelRect icon{(w - iconSide) / 2, h * 0.15f, iconSide, iconSide};
        paint_.roundRect({icon.x + 3 * u, icon.y + 6 * u, icon.w, icon.h}, icon.w * 0.22f, rgb(0x000000, 0.25f));
        appIcon(paint_, icon, c);
        // From here y moves down the page, each step being the row's height plus a gap: the
        // 42-point name is followed by a step of 46.
        float y = icon.y + icon.h + 24 * u;
        paint_.text(c.name, 34 * u, true, rgb(0xFFFFFF), {0, y, w, 42 * u});
        y += 46 * u;
        paint_.text(c.tagline, 17 * u, false, rgb(0xFFFFFF, 0.88f), {left + 24 * u, y, across - 48 * u, 26 * u});
        y += 36 * u;
        paint_.text(fmt::format("{}  {}", kStars, c.rating), 18 * u, false, rgb(kGold), {0, y, w, 26 * u});
        y += 44 * u;
        const char* const features[] = {"Free to play", "No wifi needed", "New levels every week"};
        // The height is three rows of 36 points plus 6 above and below. The 3 here and in the loop
        // must match the number of features.
        const PixelRect card{left + 32 * u, y, across - 64 * u, 12 * u + 36 * u * 3};
        paint_.roundRect(card, 14 * u, rgb(0xFFFFFF, 0.14f));
        for (int i = 0; i < 3; ++i) {
            const float rowY = card.y + 6 * u + 36 * u * static_cast<float>(i);
            paint_.disc({card.x + 30 * u, rowY + 18 * u}, 11 * u, rgb(c.action));
            paint_.text(kTick, 14 * u, true, rgb(0xFFFFFF), {card.x + 19 * u, rowY + 7 * u, 22 * u, 22 * u});
            paint_.text(features[i], 17 * u, false, rgb(0xFFFFFF), {card.x + 52 * u, rowY, card.w - 60 * u, 36 * u},
                        AdPainter::Align::Left);
        }
        // Placed from the bottom edge, unlike the rows above. On a 360 x 640 screen the card ends
        // at 486 and the button runs from 522 to 580, clear of the line at 590.
        actionButton(paint_, {left + 32 * u, h - 118 * u, across - 64 * u, 58 * u}, c, u);
        paint_.text("Sponsored", 13 * u, false, rgb(0xFFFFFF, 0.7f), {0, h - 50 * u, w, 24 * u});
        adBadge(paint_, 12 * u, 12 * u, u);
    }), layout.screen, true);
    // Must come after the picture, which covers the whole screen and would hide it.
    drawCloseButton(ads, ads.settings().interstitialCloseDelay);
}

}  // namespace gs
