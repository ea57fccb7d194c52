/*
 * Checks how UI rectangles are sized and placed, from the canvas scale factor down to pixels on
 * the screen. The scale tests call the canvas function directly with a reference of 720 x 1280;
 * the layout tests load a small JSON scene, look components up by path and compare their
 * rectangles. A rectangle is given as x, y, width, height: rect() in canvas units with y running
 * up from the bottom, screenRect() in pixels with y running down from the top. Tests that change
 * the screen or use its safe area run a frame before they read results.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs::test;

// Compares component by component within 0.01, enough to absorb float rounding at sizes of a
// thousand or more; the index in the message tells a wrong position (0, 1) from a wrong size (2,
// 3).
void expectVec(glm::vec4 actual, glm::vec4 expected, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.01f) << what << " component " << i;
}

// The two ratios are mixed as logarithms, so doubling one side and halving it weigh the same. At
// 1440 x 1280 the ratios are 2 and 1; halfway between their base-2 logs 1 and 0 is 0.5, giving
// 2^0.5 = 1.414, where a plain average would give 1.5. Match 0 takes the width ratio alone, match
// 1 the height ratio.
TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{720, 1280}, 0.5f, 1.0f},    {{1080, 1920}, 0.5f, 1.5f},  {{1440, 1280}, 0.0f, 2.0f},
        {{1440, 1280}, 1.0f, 1.0f},   {{1440, 1280}, 0.5f, std::sqrt(2.0f)},
        {{360, 1280}, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(gs::Canvas::scaleFactorFor(c.screen, {720, 1280}, c.match), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Expand takes the smaller of the two ratios, so the canvas is never less than 720 x 1280 units.
// At 768 x 1024 the ratios are 1.067 and 0.8, and 0.8 wins; the match of 0 passed along would have
// picked 1.067, so it must have no effect in this mode.
TEST(CanvasScale, ExpandFitsTheReferenceAreaWhateverTheShape) {
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    for (const Case& c : {Case{{720, 1280}, 1.0f}, Case{{1080, 2340}, 1.5f}, Case{{768, 1024}, 0.8f}, Case{{1280, 720}, 0.5625f},
                          Case{{2560, 1080}, 0.84375f}})
        EXPECT_NEAR(gs::Canvas::scaleFactorFor(c.screen, {720, 1280}, gs::ScreenMatchMode::expand, 0.0f), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
}

// One layout, four screen shapes: the canvas keeps its reference height at
// match 1, so stretched elements follow the width while anchored ones keep their size.
TEST(RectLayout, AnchorsAndPivotsAcrossScreenShapes) {
    // With anchors apart, sizeDelta is added to the stretched size; with anchors together it is
    // the size itself. The pivot is the point of the element that anchoredPosition places. Inner
    // is nested to show that anchors refer to the parent's rectangle, not to the canvas.
    const std::string children =
        uiObject("Full", R"("anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[-20,-40])") + "," +
        uiObject("TopBar", R"("anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,140])") + "," +
        uiObject("Corner", R"("anchorMin":[1,0],"anchorMax":[1,0],"pivot":[1,0],"anchoredPosition":[-10,10],"sizeDelta":[100,50])",
                 "", uiObject("Inner", R"("anchorMin":[0,0],"anchorMax":[0.5,1],"pivot":[0,0.5],"anchoredPosition":[5,0],"sizeDelta":[0,-10])"));
    struct Case {
        int width, height;
        float canvasWidth;  // canvas units across at match 1 (height 1280)
    };
    // The first two screens share the reference shape and differ only in scale; the last two keep
    // scale 1 and change the canvas width instead.
    for (const Case& c : {Case{720, 1280, 720}, Case{1080, 1920, 720}, Case{900, 1280, 900}, Case{590, 1280, 590}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TestGame game(screenOf(c.width, c.height));
        game.loadJson(canvasScene(children, R"(,"matchWidthOrHeight":1)"));
        const float w = c.canvasWidth;
        // Full loses 20 units across and 40 down, half of it on each side, hence the corner at 10,
        // 20.
        expectVec(game.component<gs::RectTransform>("Canvas/Full").rect(), {10, 20, w - 20, 1240}, "Full");
        expectVec(game.component<gs::RectTransform>("Canvas/TopBar").rect(), {0, 1140, w, 140}, "TopBar");
        // Corner's lower right corner sits 10 in from the canvas edge, so its left side is at w -
        // 10 - 100.
        expectVec(game.component<gs::RectTransform>("Canvas/Corner").rect(), {w - 110, 10, 100, 50}, "Corner");
        // Inner spans half of Corner's 100 units, so it is 50 wide, and its left side is 5 past
        // Corner's w - 110. Its height is 50 - 10 = 40, centred on Corner's middle at 35, so it
        // starts at 15.
        expectVec(game.component<gs::RectTransform>("Canvas/Corner/Inner").rect(), {w - 105, 15, 50, 40}, "Inner");
        // On the screen, y runs down and canvas units scale to pixels.
        const float s = c.height / 1280.0f;
        expectVec(game.component<gs::RectTransform>("Canvas/TopBar").screenRect(), {0, 0, w * s, 140 * s}, "TopBar on screen");
        // The screen y comes from the top edge, not the bottom one: Corner reaches up to 10 + 50 =
        // 60 units, which is 1280 - 60 from the top. At 1080 x 1920 that gives 915, 1830, 150, 75.
        expectVec(game.component<gs::RectTransform>("Canvas/Corner").screenRect(), {(w - 110) * s, (1280 - 60) * s, 100 * s, 50 * s},
                  "Corner on screen");
    }
}

// Group has no rectangle of its own, so Strip stretches across the canvas as if it were a direct
// child. Its 100 units become 200 pixels, starting at 2560 - 200 = 2360.
TEST(RectLayout, PlainGroupsInBetweenArePassedOver) {
    TestGame game(screenOf(1440, 2560));  // scale 2: the canvas stays 720 x 1280
    game.loadJson(canvasScene(R"({"name":"Group","children":[)" +
                              uiObject("Strip", R"("anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"sizeDelta":[0,100])") + "]}"));
    expectVec(game.component<gs::RectTransform>("Canvas/Group/Strip").rect(), {0, 0, 720, 100}, "laid out in the canvas");
    expectVec(game.component<gs::RectTransform>("Canvas/Group/Strip").screenRect(), {0, 2360, 1440, 200}, "on the screen");
}

TEST(RectLayout, SizeWithCurrentAnchorsAdjustsOnlyTheOffset) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("Bar", R"("anchorMin":[0.25,0],"anchorMax":[0.75,0],"sizeDelta":[10,30])")));
    auto& bar = game.component<gs::RectTransform>("Canvas/Bar");
    // The anchors span half of 720, so the width is 360 + 10; vertically they coincide, so the
    // height is sizeDelta's 30.
    EXPECT_EQ(bar.size(), glm::vec2(370, 30));
    bar.setSizeWithCurrentAnchors({400, 64});
    EXPECT_EQ(bar.size(), glm::vec2(400, 64));
    // The call solves for the offset: 400 - 360 = 40 across, and the full 64 down, where the
    // anchors add nothing.
    EXPECT_EQ(bar.sizeDelta, glm::vec2(40, 64));
}

TEST(RectLayout, ScaleAndTurnApplyAboutThePivotForHitsButNotForLayout) {
    TestGame game;
    game.loadJson(canvasScene(uiObject("Box", R"("sizeDelta":[200,100])")));
    auto& box = game.component<gs::RectTransform>("Canvas/Box");
    gs::Transform& t = box.gameObject().transform();
    // The box covers 260 to 460 across and 590 to 690 down, so the first point is inside and the
    // second is above it. After the quarter turn the two answers swap.
    EXPECT_TRUE(box.containsScreenPoint({360 + 90, 640}));
    EXPECT_FALSE(box.containsScreenPoint({360, 640 - 80}));
    t.setLocalEulerAngles({0, 0, 90});  // now 100 wide, 200 tall on the screen
    EXPECT_FALSE(box.containsScreenPoint({360 + 90, 640}));
    EXPECT_TRUE(box.containsScreenPoint({360, 640 - 80}));
    // The turn is undone first so that the rectangles below show the scale alone.
    t.setLocalEulerAngles({0, 0, 0});
    t.setLocalScale({0.5f, 0.5f, 1});
    expectVec(box.screenRect(), {310, 615, 100, 50}, "half size about the centre");
    expectVec(box.rect(), {260, 590, 200, 100}, "layout ignores the scale");
}

// A second arrangement for wide screens follows the screen both ways, and
// what it leaves out keeps the loaded value.
TEST(RectLayout, ALandscapeArrangementFollowsTheScreenShape) {
    TestGame game(screenOf(720, 1280));
    game.loadJson(canvasScene(uiObject("Panel", R"("anchoredPosition":[0,200],"sizeDelta":[400,100])",
                                       R"({"type":"LandscapeLayout","fromAspect":1.2,"anchoredPosition":[-300,0],"localScale":[1.5,1.5,1]})")));
    auto& rect = game.component<gs::RectTransform>("Canvas/Panel");
    struct Step {
        int width, height;
        glm::vec2 position;
        float scale;
    };
    // The threshold is an aspect of 1.2, not merely wider than tall: 1000 x 900 is 1.11 and goes
    // back to the loaded values. One game runs through the steps in order, so the third proves
    // that position and scale are restored after a landscape step.
    for (const Step& s : {Step{720, 1280, {0, 200}, 1.0f}, Step{1280, 720, {-300, 0}, 1.5f}, Step{1000, 900, {0, 200}, 1.0f},
                          Step{2560, 1080, {-300, 0}, 1.5f}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        game.engine().screen().width = s.width;
        game.engine().screen().height = s.height;
        game.frames(1);
        EXPECT_EQ(rect.anchoredPosition, s.position);
        // The landscape component names no sizeDelta, so the size must stay as loaded in both
        // arrangements.
        EXPECT_EQ(rect.sizeDelta, glm::vec2(400, 100));
        EXPECT_FLOAT_EQ(rect.transform().localScale().x, s.scale);
    }
}

// The safe area keeps what is under it off the screen's covered edges.
TEST(RectLayout, TheSafeAreaLeavesTheCoveredEdgesOut) {
    TestGame game(screenOf(720, 1280));
    // The insets are screen pixels. At this size the canvas scale is 1, so they come off the
    // rectangle unchanged: Bar starts at 72, 128 and is 720 - 72 = 648 wide.
    game.engine().screen().safeTop = 128;
    game.engine().screen().safeLeft = 72;
    game.loadJson(canvasScene(uiObject("Safe", "", R"({"type":"SafeArea","edgeToEdge":["#back/RectTransform"]})",
                                       uiObject("Bar", R"("anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,100])") +
                                           R"(,{"id":"back","name":"Back","components":[{"type":"RectTransform","pivot":[0.2,0.7]}]})")));
    game.frames(1);
    expectVec(game.component<gs::RectTransform>("Canvas/Safe/Bar").screenRect(), {72, 128, 648, 100}, "Bar on screen");
    // Back is a child of the safe area but is listed in edgeToEdge, so it covers the whole screen;
    // its off-centre pivot checks that the stretching does not depend on a pivot in the middle.
    expectVec(game.component<gs::RectTransform>("Canvas/Safe/Back").screenRect(), {0, 0, 720, 1280}, "a background reaches the edges");
}

}  // namespace
