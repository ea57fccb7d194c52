/*
 * Loads a small scene into a 1280 by 720 game and checks the rectangles in the document that
 * inspect() returns. One is what the camera sees, in world units; the other is where a UI element
 * lies, in pixels.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// Searches the list by path and returns null when nothing matches. The pointer leads into the
// document, which must outlive it.
const gs::OrderedJson* entry(const gs::OrderedJson& doc, const std::string& path) {
    for (const auto& o : doc["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// --inspect shows where each active UI element lies on the screen (pixels,
// y down) and what the main camera sees of the table (world units, y up).
TEST(ScreenRects, ScreenRectanglesAndTheCamerasVisibleRectangle) {
    gs::EngineOptions options = TestGame::defaults();
    options.width = 1280;
    options.height = 720;
    TestGame game(options);
    game.loadJson(R"({"version": 1, "objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [1, -2, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "screenMatchMode": "expand"}, {"type": "RectTransform"}], "children": [
          {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                             "sizeDelta": [200, 100]}]},
          {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"}]}]}]})");
    const gs::OrderedJson doc = game.engine().inspect();
    // Half the visible width: 5 * 1280 / 720 is about 8.89. Around a camera at (1, -2) the
    // rectangle starts at x = -7.89 and y = -7, and is 17.78 wide and 10 high.
    const double w = 5.0 * 1280 / 720;
    const gs::OrderedJson visible = doc["camera"]["visibleRect"];
    ASSERT_EQ(visible.size(), 4u);
    EXPECT_NEAR(visible[0].get<double>(), 1 - w, 0.01);
    EXPECT_NEAR(visible[1].get<double>(), -7, 0.01);
    EXPECT_NEAR(visible[2].get<double>(), 2 * w, 0.01);
    EXPECT_NEAR(visible[3].get<double>(), 10, 0.01);
    const gs::OrderedJson* corner = entry(doc, "Canvas/Corner");
    ASSERT_TRUE(corner);
    // Anchor and pivot in the top left corner put the element at 0, 0. Its size of 200 by 100
    // comes out at a canvas scale of 0.5625.
    EXPECT_EQ((*corner)["screenRect"], gs::OrderedJson::parse("[0, 0, 112.5, 56.25]"));
    const gs::OrderedJson* hidden = entry(doc, "Canvas/Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->contains("screenRect")) << "an inactive element has no place on the screen";
}

}  // namespace
