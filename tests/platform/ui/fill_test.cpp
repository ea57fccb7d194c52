#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "support/frame_pixels.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs::test;

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlack{0, 0, 0, 1};

// A plain red 400 x 400 image in the middle of a black 720 x 1280 screen
// (360 +- 200, 640 +- 200), shown in part by its fill.
TEST(ImageFill, ShowsTheFilledPartFromTheOrigin) {
    struct Probe {
        glm::vec2 offset;  // from the centre, screen pixels (y down)
        bool filled;
    };
    struct Case {
        const char* method;
        int origin;
        float amount;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"horizontal", 0, 0.25f, {{{-150, 0}, true}, {{-50, 0}, false}, {{150, 0}, false}}},
        {"horizontal", 1, 0.25f, {{{150, 0}, true}, {{50, 0}, false}, {{-150, 0}, false}}},
        {"vertical", 0, 0.5f, {{{0, 100}, true}, {{0, -100}, false}}},  // from the bottom of the screen picture
        {"vertical", 1, 0.5f, {{{0, -100}, true}, {{0, 100}, false}}},
        // Clockwise from the top: a quarter is the upper right, three quarters leave the upper left.
        {"radial360", 2, 0.25f, {{{100, -100}, true}, {{100, 100}, false}, {{-100, -100}, false}}},
        {"radial360", 2, 0.75f, {{{100, -100}, true}, {{100, 100}, true}, {{-100, 100}, true}, {{-100, -100}, false}}},
        {"radial360", 0, 0.25f, {{{-100, 100}, true}, {{100, 100}, false}}},  // from the bottom, clockwise: lower left
        {"radial360", 1, 0.5f, {{{-100, -100}, true}, {{100, -100}, true}, {{0, 150}, false}}},  // from the left: upper half
        {"horizontal", 0, 0.0f, {{{-190, 0}, false}}},
        {"radial360", 3, 1.0f, {{{190, 190}, true}, {{-190, -190}, true}, {{0, 0}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " from " + std::to_string(c.origin) + " by " + std::to_string(c.amount));
        TestGame game;
        game.loadJson(canvasScene(uiObject("Bar", R"("sizeDelta":[400,400])",
                                           R"({"type":"Image","color":[1,0,0,1],"imageType":"filled","fillMethod":")" +
                                               std::string(c.method) + R"(","fillOrigin":)" + std::to_string(c.origin) +
                                               R"(,"fillAmount":)" + std::to_string(c.amount) + "}")));
        const Frame frame = renderFrame(game);
        ASSERT_EQ(frame.width, 720);
        for (const Probe& p : c.probes) {
            const glm::vec4 pixel = frame.at(glm::vec2(360, 640) + p.offset);
            EXPECT_TRUE(near(pixel, p.filled ? kRed : kBlack)) << "at " << p.offset.x << "," << p.offset.y << ": " << pixel.r;
        }
    }
}

TEST(ImageFill, NativeSizeTakesTheSpritePixels) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("Icon", R"("anchorMin":[0,0],"anchorMax":[0,0])", R"({"type":"Image","sprite":"sprites/ui/bar_back.png"})")));
    auto& image = game.component<gs::Image>("Canvas/Icon");
    image.setNativeSize();
    EXPECT_EQ(image.rectTransform()->size(), glm::vec2(image.sprite.width(), image.sprite.height()));
    image.setFillAmount(1.7f);
    EXPECT_EQ(image.fillAmount, 1.0f);
}

}  // namespace
