// The rewarded video: a little runner game that plays for the video's length
// under a countdown strip, then an end card that grants the reward.
#include <cmath>

#include <fmt/format.h>

#include "platform/ads/ad_art.h"
#include "platform/ads/ad_layout.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/simulated_ad_service.h"

namespace gs {

using namespace ad_art;

namespace {
constexpr float kHillsHeight = 90.0f;  // points above the ground line
// The ground line's distance from the top, shared by the backdrop and the moving parts so that
// they meet: 660 on a screen 1000 pixels high.
float groundOf(float screenHeight) { return screenHeight * 0.66f; }
}  // namespace

void AdOverlay::drawVideoBackdrop(const AdCreative& c, float hillsOffset) {
    const float u = AdLayout(size_.x, size_.y).unit, w = size_.x, h = size_.y;
    const float ground = groundOf(h);
    // Sky, sun and ground do not move.
    paint_.picture(layer("sky", c, size_, [&] {
        // The gradient covers the whole layer at full opacity, which is what lets the sky be
        // copied without blending.
        paint_.gradient({0, 0, w, h}, rgb(c.top), rgb(c.bottom));
        paint_.disc({w * 0.78f, h * 0.3f}, 74 * u, rgb(kGold, 0.18f));
        paint_.disc({w * 0.78f, h * 0.3f}, 50 * u, rgb(kGold, 0.9f));
        const glm::vec4 land = glm::mix(rgb(c.icon), rgb(0x000000), 0.45f);
        paint_.fill({0, ground, w, h - ground}, land);
        paint_.fill({0, ground, w, 8 * u}, glm::mix(rgb(c.icon), rgb(0xFFFFFF), 0.3f));
    }), {0, 0, w, h}, true);
    // The hills: one screen-wide strip that repeats, drawn twice as it scrolls.
    const float strip = kHillsHeight * u;
    // Disc centres lie w/3 apart from -w/6 to 7w/6, so the strip's right edge continues into its
    // own left edge. Each disc rises 210 - 130 = 80 units above the strip's bottom, inside its
    // height of 90.
    const Sprite hills = layer("hills", c, {w, strip}, [&] {
        const glm::vec4 land = glm::mix(rgb(c.icon), rgb(0x000000), 0.45f);
        for (int i = -1; i <= 3; ++i)
            paint_.disc({(static_cast<float>(i) + 0.5f) * w / 3, strip + 130 * u}, 210 * u, glm::mix(land, rgb(0xFFFFFF), 0.15f));
    });
    // x stays above -w and at most 0, so two copies cover the width: an offset of 2.25w gives x =
    // -0.25w, and the second copy takes over at 0.75w.
    const float x = -std::fmod(hillsOffset, w);
    paint_.picture(hills, {x, ground - strip, w, strip});
    paint_.picture(hills, {x + w, ground - strip, w, strip});
}

// Positions follow from t and the screen size, with nothing kept between frames. Different speeds
// give depth, in units a second: clouds 14, hills 40, ground dashes and gold discs 160.
void AdOverlay::drawVideo(const AdCreative& c, float t) {
    const float u = AdLayout(size_.x, size_.y).unit, w = size_.x, h = size_.y;
    const float ground = groundOf(h);
    drawVideoBackdrop(c, t * 40 * u);
    const Sprite cloud = layer("cloud", c, {120 * u, 70 * u}, [&] {
        for (const glm::vec3 puff : {glm::vec3(-30, 6, 24), glm::vec3(0, 0, 32), glm::vec3(32, 8, 22)})
            paint_.disc({(60 + puff.x) * u, (35 + puff.y) * u}, puff.z * u, rgb(0xF2F4F7));
    });
    for (int i = 0; i < 3; ++i) {
        // The centre runs from w + 80u to -80u, so a cloud 120u wide wraps out of sight. The i
        // term spaces the three a third of the path apart.
        const float x = w + 80 * u - std::fmod(t * 14 * u + static_cast<float>(i) * (w + 160 * u) / 3, w + 160 * u);
        paint_.picture(cloud, {x - 60 * u, h * (0.36f + 0.07f * static_cast<float>(i)) - 35 * u, 120 * u, 70 * u});
    }
    const float dash = 40 * u;
    for (float x = -std::fmod(t * 160 * u, 2 * dash); x < w; x += 2 * dash)
        paint_.fill({x, ground + 40 * u, dash, 6 * u}, rgb(0xFFFFFF, 0.35f));
    for (int i = 0; i < 5; ++i) {
        // Wraps between w + 20u and -20u, unseen because the radius is 12u. The speed matches the
        // dashes, so the discs seem fixed to the ground.
        const float cx = w + 20 * u - std::fmod(t * 160 * u + static_cast<float>(i) * 70 * u, w + 40 * u);
        const float cy = ground - 110 * u - 50 * u * std::sin(static_cast<float>(i) * 0.8f + t);
        paint_.disc({cx, cy}, 12 * u, rgb(kGold));
        paint_.disc({cx - 3 * u, cy - 4 * u}, 4 * u, rgb(0xFFFFFF, 0.6f));
    }
    // The absolute sine bounces between 0 and 1, touching 0 about once a second (pi / 3.1). At 0
    // the ball rests on the ground line; at 1 it is 150u higher and its shadow has shrunk from 22u
    // to 12u.
    const float lift = std::abs(std::sin(t * 3.1f));
    const float ballX = w * 0.32f, ballY = ground - 26 * u - lift * 150 * u;
    paint_.disc({ballX, ground + 4 * u}, (22 - 10 * lift) * u, rgb(0x000000, 0.25f));
    paint_.disc({ballX, ballY}, 26 * u, rgb(c.action));
    paint_.disc({ballX - 8 * u, ballY - 9 * u}, 9 * u, rgb(0xFFFFFF, 0.5f));
    paint_.text(fmt::format("Can you beat level {}?", 3 + static_cast<int>(t / 5)), 26 * u, true, rgb(0xFFFFFF),
                {0, h * 0.17f, w, 40 * u});
}

void AdOverlay::drawProductCard(const AdCreative& c, const PixelRect& at) {
    const float u = AdLayout(size_.x, size_.y).unit;
    paint_.picture(layer("card", c, {at.w, at.h}, [&] {
        // The layer has its own origin, so its contents are laid out from 0, 0; the position in
        // `at` matters only when the finished picture is placed.
        const PixelRect card{0, 0, at.w, at.h};
        paint_.roundRect(card, 14 * u, rgb(0xFFFFFF));
        const float iconSide = card.h - 20 * u;
        appIcon(paint_, {10 * u, 10 * u, iconSide, iconSide}, c);
        const PixelRect button{card.w - 108 * u, (card.h - 40 * u) / 2, 96 * u, 40 * u};
        actionButton(paint_, button, c, u);
        const float textX = iconSide + 22 * u, textW = button.x - textX - 6 * u;
        paint_.text(c.name, 18 * u, true, rgb(kInk), {textX, 12 * u, textW, 28 * u}, AdPainter::Align::Left);
        paint_.text(fmt::format("{}  {}", kStars, c.rating), 13 * u, false, rgb(kGold), {textX, 42 * u, textW, 24 * u},
                    AdPainter::Align::Left);
    }), at);
}

void AdOverlay::drawEndCard(const AdCreative& c) {
    const AdLayout layout(size_.x, size_.y);
    const float u = layout.unit, w = size_.x, h = size_.y;
    // The video stops on its last picture, dimmed under the card that grants the reward.
    paint_.picture(layer("end", c, size_, [&] {
        // This runs while the end layer is being drawn, so the backdrop's own layers are requested
        // inside that drawing. The dimming fill must come between backdrop and panel, or it would
        // darken the panel too.
        drawVideoBackdrop(c, 0.0f);
        paint_.fill({0, 0, w, h}, rgb(0x000000, 0.6f));
        const PixelRect panel{layout.column.x + 40 * u, h * 0.3f, layout.column.w - 80 * u, 250 * u};
        paint_.roundRect(panel, 18 * u, rgb(0xFFFFFF));
        paint_.disc({w / 2, panel.y + 56 * u}, 34 * u, rgb(0x12B76A));
        paint_.text(kTick, 40 * u, true, rgb(0xFFFFFF), {0, panel.y + 22 * u, w, 68 * u});
        paint_.text("Reward granted", 24 * u, true, rgb(kInk), {0, panel.y + 104 * u, w, 34 * u});
        paint_.text("Close the video to collect it", 15 * u, false, rgb(kMutedInk), {0, panel.y + 138 * u, w, 24 * u});
        actionButton(paint_, {panel.x + 24 * u, panel.y + panel.h - 66 * u, panel.w - 48 * u, 46 * u}, c, u);
    }), {0, 0, w, h}, true);
}

void AdOverlay::drawRewarded(const SimulatedAdService& ads) {
    const AdLayout layout(size_.x, size_.y);
    const float u = layout.unit, w = size_.x, h = size_.y;
    const AdCreative& c = creativeFor(ads, AdChannel::RewardedVideo);
    if (ads.videoEnded()) {
        drawEndCard(c);
    } else {
        drawVideo(c, static_cast<float>(ads.showingSeconds()));
        const PixelRect card{layout.column.x + 12 * u, h - 96 * u, layout.column.w - 24 * u, 80 * u};
        // With 6 of 15 seconds left this is 1 - 6 / 15 = 0.6, so the gold bar covers 60% of the
        // width.
        const float played = static_cast<float>(1.0 - ads.videoRemaining() / ads.settings().videoLength);
        paint_.fill({0, card.y - 14 * u, w, 4 * u}, rgb(0xFFFFFF, 0.3f));
        paint_.fill({0, card.y - 14 * u, w * played, 4 * u}, rgb(kGold));
        drawProductCard(c, card);
    }
    // The countdown strip.
    paint_.fill(layout.topBar, rgb(0x000000, 0.45f));
    // Rounding up shows 5 with 4.2 seconds left and keeps 1 until the time runs out.
    const std::string countdown = ads.videoEnded() ? "Reward granted"
                                                   : fmt::format("Reward in {} s", static_cast<int>(std::ceil(ads.videoRemaining())));
    const float countdownW =
        paint_.text(countdown, 17 * u, true, rgb(0xFFFFFF), {16 * u, 0, w / 2, layout.topBar.h}, AdPainter::Align::Left);
    // The text's width changes with the countdown, so the badge is placed from the measured width:
    // a 16u margin, the text, then a 12u gap.
    adBadge(paint_, 28 * u + countdownW, (layout.topBar.h - 16 * u) / 2, u);
    drawCloseButton(ads, ads.settings().rewardedCloseDelay);
}

}  // namespace gs
