#pragma once
#include <glm/vec2.hpp>

#include "platform/ads/ad_painter.h"

namespace gs {

class SimulatedAdService;
struct AdCreative;

// What a press on the screen lands on while adverts show.
enum class AdSpot { None, Close, Advert };

// Draws the adverts of the simulated service over the game: the banner at its
// alignment, an interstitial or a rewarded video over the whole screen.
class AdOverlay {
public:
    void draw(Painter& painter, const SimulatedAdService& ads);
    // The part of the showing adverts under `point` on a screen of `size` pixels.
    static AdSpot spotAt(glm::vec2 point, glm::vec2 size, const SimulatedAdService& ads);

private:
    void drawBanner(const SimulatedAdService& ads);
    void drawInterstitial(const SimulatedAdService& ads);
    void drawRewarded(const SimulatedAdService& ads);
    // The rewarded video's moving picture, `t` seconds in.
    void drawVideo(const AdCreative& c, float t);
    void drawCloseButton(const SimulatedAdService& ads, double closeDelay);

    AdPainter paint_;
    glm::vec2 size_{0.0f};
};

}  // namespace gs
