// Backgrounds behind screens of any shape keep their pictures' aspect: an
// Image with envelope is cut to cover its rectangle, a RawImage with
// keepAspect repeats its texture across a wider rectangle.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "support/frame_pixels.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs::test;

constexpr glm::vec4 kRed{1, 0, 0, 1};

// A 100 x 200 picture in bands: `pick(x, y)` gives each pixel's colour.
template <class Pick> gs::Sprite bandedPicture(Pick pick) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) {
            const SDL_Color c = pick(x, y);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
        }
    return gs::Sprite::fromSurface(s);
}
constexpr SDL_Color kRedPixel{255, 0, 0, 255}, kBluePixel{0, 0, 255, 255};

// A 400 x 200 rectangle in the middle of the screen (360 +- 200, 640 +- 100).
std::string wideRect(const std::string& component) {
    return canvasScene(uiObject("Back", R"("sizeDelta":[400,200])", component));
}

// The picture's middle quarter of rows is red, the rest blue: covering a
// rectangle four times its aspect shows only the red middle.
TEST(PictureFit, AnEnvelopedImageShowsTheMiddleOfItsPictureUnstretched) {
    for (const bool envelope : {true, false}) {
        SCOPED_TRACE(envelope ? "envelope" : "stretched");
        TestGame game;
        game.loadJson(wideRect(std::string(R"({"type":"Image","envelope":)") + (envelope ? "true" : "false") + "}"));
        game.component<gs::Image>("Canvas/Back").sprite = bandedPicture([](int, int y) { return y >= 75 && y < 125 ? kRedPixel : kBluePixel; });
        const Frame f = renderFrame(game);
        EXPECT_EQ(near(f.at(glm::vec2(360, 550)), kRed), envelope) << "near the top";
        EXPECT_EQ(near(f.at(glm::vec2(360, 730)), kRed), envelope) << "near the bottom";
        EXPECT_TRUE(near(f.at(glm::vec2(360, 640)), kRed)) << "in the middle";
    }
}

// The texture's left half is red, its right half blue: at its own aspect it
// repeats four times across the rectangle, so 75 pixels in lies in the first
// copy's blue half.
TEST(PictureFit, ARawImageKeepingItsAspectRepeatsAcrossAWideRectangle) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "stretched");
        TestGame game;
        game.loadJson(wideRect(std::string(R"({"type":"RawImage","keepAspect":)") + (keep ? "true" : "false") + "}"));
        game.component<gs::RawImage>("Canvas/Back").texture = bandedPicture([](int x, int) { return x < 50 ? kRedPixel : kBluePixel; });
        const Frame f = renderFrame(game);
        EXPECT_TRUE(near(f.at(glm::vec2(185, 640)), kRed)) << "the first copy's red half";
        EXPECT_EQ(near(f.at(glm::vec2(235, 640)), kRed), !keep);
    }
}

}  // namespace
