#include "platform/ads/ad_overlay.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/ads/ad_creatives.h"
#include "platform/ads/ad_layout.h"
#include "platform/ads/simulated_ad_service.h"

namespace gs {

namespace {

constexpr unsigned kInk = 0x1D2939;
constexpr unsigned kMutedInk = 0x667085;
constexpr unsigned kGold = 0xFDB022;
const char* const kStars = "\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85\xe2\x98\x85";
const char* const kCross = "\xc3\x97";
const char* const kTick = "\xe2\x9c\x93";

// Each kind starts at its own creative, so a banner and the video after it differ.
const AdCreative& creativeFor(const SimulatedAdService& ads, AdChannel channel) {
    const size_t kind = static_cast<size_t>(channel);
    return creative(static_cast<size_t>(ads.shownCounts()[kind]) + kind);
}

glm::vec2 centreOf(const PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The little yellow mark real adverts carry.
void adBadge(AdPainter& p, float x, float y, float u) {
    const PixelRect badge{x, y, 26 * u, 16 * u};
    p.roundRect(badge, 3 * u, rgb(0xFDB022));
    p.text("Ad", 11 * u, true, rgb(kInk), badge);
}

void appIcon(AdPainter& p, const PixelRect& r, const AdCreative& c) {
    p.roundRect(r, r.w * 0.22f, rgb(c.icon));
    p.roundRect({r.x, r.y, r.w, r.h * 0.5f}, r.w * 0.22f, rgb(0xFFFFFF, 0.12f));
    p.text(c.symbol, r.h * 0.58f, true, rgb(0xFFFFFF), r);
}

void actionButton(AdPainter& p, const PixelRect& r, const AdCreative& c, float u) {
    p.roundRect(r, std::min(r.h / 2, 10 * u), rgb(c.action));
    p.text("INSTALL", std::min(r.h * 0.42f, 22 * u), true, rgb(0xFFFFFF), r);
}

}  // namespace

AdSpot AdOverlay::spotAt(glm::vec2 point, glm::vec2 size, const SimulatedAdService& ads) {
    const AdLayout layout(size.x, size.y);
    if (ads.showing() != SimulatedAdService::Showing::None) {
        // The close button takes a press a little outside its drawing, as fingers are wide.
        PixelRect close = layout.closeButton;
        const float grow = 8 * layout.unit;
        close = {close.x - grow, close.y - grow, close.w + 2 * grow, close.h + 2 * grow};
        return ads.closeButtonShown() && contains(close, point) ? AdSpot::Close : AdSpot::Advert;
    }
    if (ads.bannerShown() && contains(layout.banner(ads.bannerAlignment()), point)) return AdSpot::Advert;
    return AdSpot::None;
}

void AdOverlay::draw(Painter& painter, const SimulatedAdService& ads) {
    size_ = {static_cast<float>(painter.width()), static_cast<float>(painter.height())};
    paint_.begin(painter);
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
    const PixelRect r = layout.banner(ads.bannerAlignment());
    const AdCreative& c = creativeFor(ads, AdChannel::Banner);
    paint_.fill(r, rgb(0xFFFFFF));
    paint_.fill({r.x, r.y, r.w, std::max(1.0f, u * 0.5f)}, rgb(0xD0D5DD));
    const float iconSide = r.h - 14 * u;
    appIcon(paint_, {r.x + 10 * u, r.y + 7 * u, iconSide, iconSide}, c);
    adBadge(paint_, r.x + 2 * u, r.y + 2 * u, u * 0.8f);
    const PixelRect button{r.x + r.w - 98 * u, r.y + (r.h - 32 * u) / 2, 88 * u, 32 * u};
    actionButton(paint_, button, c, u);
    const float textX = r.x + 20 * u + iconSide;
    const float textW = button.x - textX - 8 * u;
    paint_.text(c.name, 16 * u, true, rgb(kInk), {textX, r.y + 6 * u, textW, r.h / 2 - 4 * u}, AdPainter::Align::Left);
    const float starsW = paint_.text(kStars, 12 * u, false, rgb(kGold), {textX, r.y + r.h / 2, textW, r.h / 2 - 6 * u},
                                     AdPainter::Align::Left);
    paint_.text(fmt::format("{}  FREE", c.rating), 12 * u, false, rgb(kMutedInk),
                {textX + starsW + 6 * u, r.y + r.h / 2, textW - starsW, r.h / 2 - 6 * u}, AdPainter::Align::Left);
}

void AdOverlay::drawCloseButton(const SimulatedAdService& ads, double closeDelay) {
    const AdLayout layout(size_.x, size_.y);
    const PixelRect& r = layout.closeButton;
    const glm::vec2 centre = centreOf(r);
    paint_.disc(centre, r.w / 2, rgb(0x000000, 0.55f));
    if (ads.closeButtonShown()) {
        paint_.text(kCross, r.h * 0.8f, false, rgb(0xFFFFFF), {r.x, r.y - r.h * 0.06f, r.w, r.h});
        return;
    }
    // Until the button comes, a ring runs down the seconds left.
    const double left = std::max(0.0, closeDelay - ads.showingSeconds());
    paint_.ring(centre, r.w / 2 - 2 * layout.unit, 3 * layout.unit, static_cast<float>(left / std::max(0.1, closeDelay)),
                rgb(0xFFFFFF, 0.9f));
    paint_.text(fmt::format("{}", static_cast<int>(std::ceil(left))), r.h * 0.42f, true, rgb(0xFFFFFF), r);
}

void AdOverlay::drawInterstitial(const SimulatedAdService& ads) {
    const AdLayout layout(size_.x, size_.y);
    const float u = layout.unit, w = size_.x, h = size_.y;
    const AdCreative& c = creativeFor(ads, AdChannel::Interstitial);
    paint_.gradient(layout.screen, rgb(c.top), rgb(c.bottom));
    // Soft lights behind the product, slowly breathing.
    const float breath = 1.0f + 0.04f * std::sin(static_cast<float>(ads.showingSeconds()) * 2.0f);
    paint_.disc({w * 0.15f, h * 0.18f}, 90 * u * breath, rgb(0xFFFFFF, 0.06f));
    paint_.disc({w * 0.9f, h * 0.42f}, 120 * u * breath, rgb(0xFFFFFF, 0.05f));
    paint_.disc({w * 0.3f, h * 0.78f}, 70 * u * breath, rgb(0xFFFFFF, 0.05f));

    const float iconSide = 120 * u;
    const PixelRect icon{(w - iconSide) / 2, h * 0.15f, iconSide, iconSide};
    paint_.roundRect({icon.x + 3 * u, icon.y + 6 * u, icon.w, icon.h}, icon.w * 0.22f, rgb(0x000000, 0.25f));
    appIcon(paint_, icon, c);
    float y = icon.y + icon.h + 24 * u;
    paint_.text(c.name, 34 * u, true, rgb(0xFFFFFF), {0, y, w, 42 * u});
    y += 46 * u;
    paint_.text(c.tagline, 17 * u, false, rgb(0xFFFFFF, 0.88f), {24 * u, y, w - 48 * u, 26 * u});
    y += 36 * u;
    paint_.text(fmt::format("{}  {}", kStars, c.rating), 18 * u, false, rgb(kGold), {0, y, w, 26 * u});
    y += 44 * u;
    const char* const features[] = {"Free to play", "No wifi needed", "New levels every week"};
    const PixelRect card{32 * u, y, w - 64 * u, 12 * u + 36 * u * 3};
    paint_.roundRect(card, 14 * u, rgb(0xFFFFFF, 0.14f));
    for (int i = 0; i < 3; ++i) {
        const char* feature = features[i];
        const float rowY = card.y + 6 * u + 36 * u * static_cast<float>(i);
        paint_.disc({card.x + 30 * u, rowY + 18 * u}, 11 * u, rgb(c.action));
        paint_.text(kTick, 14 * u, true, rgb(0xFFFFFF), {card.x + 19 * u, rowY + 7 * u, 22 * u, 22 * u});
        paint_.text(feature, 17 * u, false, rgb(0xFFFFFF), {card.x + 52 * u, rowY, card.w - 60 * u, 36 * u}, AdPainter::Align::Left);
    }

    actionButton(paint_, {32 * u, h - 118 * u, w - 64 * u, 58 * u}, c, u);
    paint_.text("Sponsored", 13 * u, false, rgb(0xFFFFFF, 0.7f), {0, h - 50 * u, w, 24 * u});
    adBadge(paint_, 12 * u, 12 * u, u);
    drawCloseButton(ads, ads.settings().interstitialCloseDelay);
}

void AdOverlay::drawVideo(const AdCreative& c, float t) {
    const float u = AdLayout(size_.x, size_.y).unit, w = size_.x, h = size_.y;
    // A little runner game: sun, drifting clouds, rolling hills, a ball bouncing after coins.
    paint_.gradient({0, 0, w, h}, rgb(c.top), rgb(c.bottom));
    paint_.disc({w * 0.78f, h * 0.3f}, 74 * u, rgb(kGold, 0.18f));
    paint_.disc({w * 0.78f, h * 0.3f}, 50 * u, rgb(kGold, 0.9f));
    for (int i = 0; i < 3; ++i) {
        const float x = w + 80 * u - std::fmod(t * 14 * u + static_cast<float>(i) * (w + 160 * u) / 3, w + 160 * u);
        const float y = h * (0.36f + 0.07f * static_cast<float>(i));
        for (const glm::vec3 puff : {glm::vec3(-30, 6, 24), glm::vec3(0, 0, 32), glm::vec3(32, 8, 22)})
            paint_.disc({x + puff.x * u, y + puff.y * u}, puff.z * u, rgb(0xF2F4F7));
    }
    const float ground = h * 0.66f;
    const glm::vec4 land = glm::mix(rgb(c.icon), rgb(0x000000), 0.45f);
    for (int i = 0; i < 4; ++i) {
        const float x = w + 220 * u - std::fmod(t * 40 * u + static_cast<float>(i) * (w + 440 * u) / 4, w + 440 * u);
        paint_.disc({x, ground + 130 * u}, 210 * u, glm::mix(land, rgb(0xFFFFFF), 0.15f));
    }
    paint_.fill({0, ground, w, h - ground}, land);
    paint_.fill({0, ground, w, 8 * u}, glm::mix(rgb(c.icon), rgb(0xFFFFFF), 0.3f));
    const float dash = 40 * u;
    for (float x = -std::fmod(t * 160 * u, 2 * dash); x < w; x += 2 * dash)
        paint_.fill({x, ground + 40 * u, dash, 6 * u}, rgb(0xFFFFFF, 0.35f));
    for (int i = 0; i < 5; ++i) {
        const float cx = w + 20 * u - std::fmod(t * 160 * u + static_cast<float>(i) * 70 * u, w + 40 * u);
        const float cy = ground - 110 * u - 50 * u * std::sin(static_cast<float>(i) * 0.8f + t);
        paint_.disc({cx, cy}, 12 * u, rgb(kGold));
        paint_.disc({cx - 3 * u, cy - 4 * u}, 4 * u, rgb(0xFFFFFF, 0.6f));
    }
    const float lift = std::abs(std::sin(t * 3.1f));
    const float ballX = w * 0.32f, ballY = ground - 26 * u - lift * 150 * u;
    paint_.disc({ballX, ground + 4 * u}, (22 - 10 * lift) * u, rgb(0x000000, 0.25f));
    paint_.disc({ballX, ballY}, 26 * u, rgb(c.action));
    paint_.disc({ballX - 8 * u, ballY - 9 * u}, 9 * u, rgb(0xFFFFFF, 0.5f));
    paint_.text(fmt::format("Can you beat level {}?", 3 + static_cast<int>(t / 5)), 26 * u, true, rgb(0xFFFFFF),
                {0, h * 0.17f, w, 40 * u});
}

void AdOverlay::drawRewarded(const SimulatedAdService& ads) {
    const AdLayout layout(size_.x, size_.y);
    const float u = layout.unit, w = size_.x, h = size_.y;
    const AdCreative& c = creativeFor(ads, AdChannel::RewardedVideo);

    drawVideo(c, static_cast<float>(ads.showingSeconds()));

    // The countdown strip and the progress of the video.
    paint_.fill(layout.topBar, rgb(0x000000, 0.45f));
    const std::string countdown = ads.videoEnded() ? "Reward granted"
                                                   : fmt::format("Reward in {} s", static_cast<int>(std::ceil(ads.videoRemaining())));
    const float countdownW =
        paint_.text(countdown, 17 * u, true, rgb(0xFFFFFF), {16 * u, 0, w / 2, layout.topBar.h}, AdPainter::Align::Left);
    const float played = static_cast<float>(1.0 - ads.videoRemaining() / ads.settings().videoLength);
    const PixelRect card{12 * u, h - 96 * u, w - 24 * u, 80 * u};
    paint_.fill({0, card.y - 14 * u, w, 4 * u}, rgb(0xFFFFFF, 0.3f));
    paint_.fill({0, card.y - 14 * u, w * played, 4 * u}, rgb(kGold));

    // The product card under the video.
    paint_.roundRect(card, 14 * u, rgb(0xFFFFFF));
    const float iconSide = card.h - 20 * u;
    appIcon(paint_, {card.x + 10 * u, card.y + 10 * u, iconSide, iconSide}, c);
    const PixelRect button{card.x + card.w - 108 * u, card.y + (card.h - 40 * u) / 2, 96 * u, 40 * u};
    actionButton(paint_, button, c, u);
    const float textX = card.x + iconSide + 22 * u, textW = button.x - textX - 6 * u;
    paint_.text(c.name, 18 * u, true, rgb(kInk), {textX, card.y + 12 * u, textW, 28 * u}, AdPainter::Align::Left);
    paint_.text(fmt::format("{}  {}", kStars, c.rating), 13 * u, false, rgb(kGold), {textX, card.y + 42 * u, textW, 24 * u},
                AdPainter::Align::Left);

    if (ads.videoEnded()) {
        // The end card: the reward is earned and the video may be closed.
        paint_.fill(layout.screen, rgb(0x000000, 0.6f));
        const PixelRect panel{40 * u, h * 0.3f, w - 80 * u, 250 * u};
        paint_.roundRect(panel, 18 * u, rgb(0xFFFFFF));
        paint_.disc({w / 2, panel.y + 56 * u}, 34 * u, rgb(0x12B76A));
        paint_.text(kTick, 40 * u, true, rgb(0xFFFFFF), {0, panel.y + 22 * u, w, 68 * u});
        paint_.text("Reward granted", 24 * u, true, rgb(kInk), {0, panel.y + 104 * u, w, 34 * u});
        paint_.text("Close the video to collect it", 15 * u, false, rgb(kMutedInk), {0, panel.y + 138 * u, w, 24 * u});
        actionButton(paint_, {panel.x + 24 * u, panel.y + panel.h - 66 * u, panel.w - 48 * u, 46 * u}, c, u);
    }
    adBadge(paint_, 28 * u + countdownW, (layout.topBar.h - 16 * u) / 2, u);
    drawCloseButton(ads, ads.settings().rewardedCloseDelay);
}

}  // namespace gs
