#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/ads/ad_layers.h"
#include "platform/ads/ad_painter.h"

namespace gs {

class SimulatedAdService;
struct AdCreative;
struct AdLayout;

// What a press on the screen lands on while adverts show.
enum class AdSpot { None, Close, Advert };

// Draws the adverts of the simulated service over the game: the banner at its
// alignment, an interstitial or a rewarded video over the whole screen. What
// does not move is drawn once into a layer and copied each frame.
class AdOverlay {
public:
    // Its lettering is drawn in `font`.
    explicit AdOverlay(Font font) : paint_(std::move(font)) {}

    void draw(Painter& painter, const SimulatedAdService& ads);
    // The part of the showing adverts under `point` on a screen of `size` pixels.
    static AdSpot spotAt(glm::vec2 point, glm::vec2 size, const SimulatedAdService& ads);

private:
    void drawBanner(const SimulatedAdService& ads);
    void drawInterstitial(const SimulatedAdService& ads);
    void drawCloseButton(const SimulatedAdService& ads, double closeDelay);
    // In ad_video.cpp: the rewarded video, its moving picture and its end card.
    void drawRewarded(const SimulatedAdService& ads);
    void drawVideo(const AdCreative& c, float t);
    void drawVideoBackdrop(const AdCreative& c, float hillsOffset);
    void drawProductCard(const AdCreative& c, const PixelRect& card);
    void drawEndCard(const AdCreative& c);

    // The layer `name` of creative `c` at `size`, drawn by `draw` in its own pixels when new.
    Sprite layer(const char* name, const AdCreative& c, glm::vec2 size, const std::function<void()>& draw);

    AdPainter paint_;
    AdLayers layers_;
    glm::vec2 size_{0.0f};
};

}  // namespace gs
