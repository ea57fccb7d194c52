#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/data/scene_loader.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/frame_pixels.h"
#include "support/picture_fixture.h"

namespace {

using namespace gs::test;

constexpr glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.2f, 0.2f, 0.2f, 1};

// A camera showing 7.2 x 12.8 world units on the 720 x 1280 screen: 100 pixels a unit, (0, 0) at the centre.
std::string world(const std::string& objects) {
    return R"({"version":1,"objects":[{"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[)"
           R"({"type":"Camera","orthographicSize":6.4,"backgroundColor":[0.2,0.2,0.2,1]}]},)" +
           objects + "]}";
}

// The placement text is pasted in just before "components", so unless it is empty it must end with
// its own comma.
std::string square(const std::string& name, const std::string& placement, const std::string& colour, int order,
                   const std::string& size = "[1,1]") {
    return R"({"name":")" + name + R"(",)" + placement + R"("components":[{"type":"SpriteRenderer","sprite":"sprites/ui/white.png",)"
           R"("size":)" + size + R"(,"color":)" + colour + R"(,"sortingOrder":)" + std::to_string(order) + "}]}";
}

TEST(WorldDrawing, SortingOrderFirstThenHierarchyOrder) {
    TestGame game;
    // At 100 pixels a unit the squares span x 310 to 410 (LowLater), 360 to 460 (HighFirst) and
    // 260 to 360 (LowLast), all around y = 640.
    game.loadJson(world(square("LowLater", "", "[0,0,1,1]", 0) + "," + square("HighFirst", R"("position":[0.5,0,0],)", "[1,0,0,1]", 1) +
                        "," + square("LowLast", R"("position":[-0.5,0,0],)", "[0,0,1,1]", 0)));
    const Frame f = renderFrame(game);
    EXPECT_TRUE(near(f.at(360, 640), kRed)) << "the higher order covers both";
    EXPECT_TRUE(near(f.at(360 - 70, 640), kBlue)) << "a later object of the same order draws over an earlier one";
    EXPECT_TRUE(near(f.at(360 + 80, 640), kRed));
    EXPECT_TRUE(near(f.at(10, 10), kGrey)) << "the camera's background";
}

TEST(WorldDrawing, PlacementRotationScaleAndActivityComeFromTheObject) {
    TestGame game;
    // substr(1) drops the square's opening brace, so that "active" and "position" join its own
    // members in one object.
    game.loadJson(world(square("Bar", R"("position":[2,1,0],"rotation":[0,0,90],"scale":[1,0.5,1],)", "[1,0,0,1]", 0, "[2,0.4]") + "," +
                        R"({"name":"Off","active":false,"position":[-2,0,0],)" + square("Hidden", "", "[0,0,1,1]", 0).substr(1)));
    const Frame f = renderFrame(game);
    // 2 x 0.2 units after the scale, turned upright, centred at (560, 540).
    EXPECT_TRUE(near(f.at(560, 540 - 80), kRed));
    // The bar reaches 100 pixels up and down from its centre but only 10 to each side. Without the
    // turn, the probes 80 above and below would be grey and the one 40 to the right red.
    EXPECT_TRUE(near(f.at(560, 540 + 80), kRed));
    EXPECT_TRUE(near(f.at(560 + 40, 540), kGrey));
    EXPECT_TRUE(near(f.at(160, 640), kGrey)) << "inactive objects are not drawn";
}

// Drawn cut to the screen (a picture many times its size costs no more than the screen).
TEST(WorldDrawing, APictureFarLargerThanTheScreenShowsWhereItLies) {
    TestGame game;
    game.loadJson(world(square("Bar", R"("rotation":[0,0,30],)", "[1,0,0,1]", 0, "[100,0.4]")));
    const Frame f = renderFrame(game);
    for (const float along : {-3.0f, 1.0f, 3.0f}) {
        const int x = 360 + static_cast<int>(100 * along * std::cos(glm::radians(30.0f)));
        const int y = 640 - static_cast<int>(100 * along * std::sin(glm::radians(30.0f)));
        EXPECT_TRUE(near(f.at(x, y), kRed)) << along << " units along the bar";
    }
    EXPECT_TRUE(near(f.at(360, 640 - 100), kGrey));
    EXPECT_TRUE(near(f.at(360, 640 + 100), kGrey));
}

TEST(WorldDrawing, LineHasItsWidthInWorldUnits) {
    TestGame game;
    game.loadJson(world(R"({"name":"Band","components":[{"type":"LineRenderer","positions":[[-2,0,0],[0,-1,0],[2,0,0]],"width":0.2,"color":[0,0,1,1]}]})"));
    auto& line = game.component<gs::LineRenderer>("Band");
    // Moves the middle point from y = -1 to y = 1, which is screen y 540. The frame is drawn only
    // afterwards, so the probes show that the change reaches the drawing.
    line.setPosition(1, {0, 1, 0});
    line.setPosition(7, {9, 9, 9});  // out of range: logged, ignored
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.getPosition(1), glm::vec3(0, 1, 0));
    const Frame f = renderFrame(game);
    EXPECT_TRUE(near(f.at(360, 540 + 5), kBlue)) << "the middle point, now up at y = 1";
    EXPECT_TRUE(near(f.at(360, 540 + 25), kGrey)) << "0.2 units wide";
    // The first segment runs from (160, 640) to (360, 540), so its middle is (260, 590).
    EXPECT_TRUE(near(f.at(260, 590), kBlue)) << "halfway along the first segment";
    EXPECT_TRUE(near(f.at(360, 640), kGrey));
}

// The two halves of a band end on the same point; nothing of the table may show between them.
TEST(WorldDrawing, TwoLinesEndingOnOnePointLeaveNoSeam) {
    TestGame game;
    // This camera gives no orthographicSize. The line at y = -6.2 is expected 496 pixels below the
    // centre, which is 80 pixels a unit, or 8 units for half the screen height.
    game.loadJson(R"({"version":1,"objects":[{"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Left","components":[{"type":"LineRenderer","positions":[[-3.5,-6.2,0],[0,-6.2,0]],"width":0.13,"color":[1,0,0,1]}]},
      {"name":"Right","components":[{"type":"LineRenderer","positions":[[3.5,-6.2,0],[0,-6.2,0]],"width":0.13,"color":[1,0,0,1]}]}]})");
    const Frame f = renderFrame(game);
    // The lines meet at x = 360, so this checks 20 pixels on either side of the join.
    for (int x = 340; x < 380; ++x) EXPECT_TRUE(near(f.at(x, 640 + 496), kRed)) << "x = " << x;
}

TEST(WorldDrawing, WithoutACameraOnlyTheUiDraws) {
    TestGame game;
    // The square would cover the centre of the screen if a camera showed it, so a black pixel
    // there means it was not drawn.
    game.loadJson(R"({"version":1,"objects":[)" + square("Lost", "", "[1,0,0,1]", 0) + "]}");
    const Frame f = renderFrame(game);
    EXPECT_TRUE(near(f.at(360, 640), glm::vec4(0, 0, 0, 1)));
}

// Once drawn, a picture's pixels live in its texture only; a renderer made
// later (here the off-screen one, remade for a new screen size) still draws it.
// Headless, a picture's size comes from its header and its pixels are
// decoded only when it is first drawn; a game that decodes when it loads has
// them at once. Either way they go once the texture holds them, and come back
// for a new renderer.
TEST(Pictures, PixelsAreDecodedWhenNeededAndGoOnceTheTextureHoldsThem) {
    for (const bool decodeOnLoad : {false, true}) {
        TestGame game;
        game.assets().setDecodesPictures(decodeOnLoad);
        game.loadJson(world(square("Square", "", "[1,0,0,1]", 0)));
        const gs::SpriteAsset& asset = *game.component<gs::SpriteRenderer>("Square").sprite.asset();
        EXPECT_EQ(asset.surface != nullptr, decodeOnLoad);
        const int width = asset.width;
        EXPECT_GT(width, 0);
        EXPECT_TRUE(near(renderFrame(game).at(360, 640), kRed)) << decodeOnLoad;
        EXPECT_EQ(asset.surface, nullptr);
        EXPECT_EQ(game.component<gs::SpriteRenderer>("Square").sprite.width(), width);

        game.engine().screen().width = 360;
        game.engine().screen().height = 640;
        const Frame smaller = renderFrame(game);
        ASSERT_EQ(smaller.width, 360);
        EXPECT_TRUE(near(smaller.at(180, 320), kRed)) << decodeOnLoad;
        EXPECT_EQ(asset.surface, nullptr);
    }
}

// A picture whose header is sound but whose pixels are not: a data error
// where pictures are decoded on load (windows, --validate); headless, the
// load goes on and the first drawing logs it and draws nothing.
TEST(Pictures, DamagedPixelsAreADataErrorOrLoggedWhenFirstDrawn) {
    const ScratchAssets folder({{"sprites/damaged.png", pngClaiming(8, 8)}});
    const std::string scene = world(R"({"name":"Damaged","components":[{"type":"SpriteRenderer","sprite":"sprites/damaged.png"}]})");
    {
        TestGame game(folder.options());
        game.assets().setDecodesPictures(true);
        const gs::LoadResult result = gs::buildScene(game.world(), gs::Json::parse(scene), "scene.json");
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(std::string(result.errors[0].what()).find("cannot load the picture 'sprites/damaged.png'"), std::string::npos);
    }
    TestGame game(folder.options());
    game.loadJson(scene);
    EXPECT_EQ(game.component<gs::SpriteRenderer>("Damaged").sprite.width(), 8);
    EXPECT_TRUE(near(renderFrame(game).at(360, 640), kGrey));
    const std::vector<gs::Log::Line> lines = game.log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const gs::Log::Line& line) {
        return line.text.find("RENDER: cannot load the picture 'sprites/damaged.png'") != std::string::npos;
    }));
}

TEST(Pictures, MissingOrBadFilesAreDataErrorsWithTheirPlace) {
    struct Case {
        std::string component;
        std::string error;
    };
    const Case cases[] = {
        {R"({"type":"SpriteRenderer","sprite":"sprites/none.png"})", "cannot load the picture 'sprites/none.png'"},
        {R"({"type":"SpriteRenderer","sprite":"scenes/demo.json"})", "cannot load the picture"},
        {R"({"type":"SpriteRenderer","sprite":7})", "expected a picture path or null"},
        {R"({"type":"Text","font":"NoSuchFace.ttf"})", "no font file 'NoSuchFace.ttf'"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps objects and errors of one case out of the next.
        TestGame game;
        // Calling buildScene directly gives access to the collected errors and lets the test
        // choose the file name that they must mention.
        const gs::LoadResult result =
            gs::buildScene(game.world(), gs::Json::parse(R"({"version":1,"objects":[{"name":"Thing","components":[)" + c.component + "]}]}"),
                           "fixture.json");
        ASSERT_EQ(result.errors.size(), 1u) << c.component;
        const std::string text = result.errors[0].what();
        EXPECT_NE(text.find(c.error), std::string::npos) << text;
        EXPECT_NE(text.find("fixture.json"), std::string::npos) << text;
        EXPECT_NE(text.find("Thing"), std::string::npos) << text;
    }
    TestGame game;
    // A null sprite is valid and leaves the component without a picture, unlike the number 7
    // above.
    game.loadJson(R"({"version":1,"objects":[{"name":"Plain","components":[{"type":"SpriteRenderer","sprite":null},{"type":"Text","font":"DejaVuSans-Bold.ttf"}]}]})");
    EXPECT_FALSE(game.component<gs::SpriteRenderer>("Plain").sprite);
}

}  // namespace
