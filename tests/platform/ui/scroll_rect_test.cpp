/*
 * Drives a horizontal scroll view with simulated pointer drags and reads back where its content
 * ends up. The scene comes from one JSON builder, which varies the movement type and the inertia.
 * A drag goes straight to the UI router, and the frames run between its moves decide whether time
 * passes while the pointer is down. The tests then read the content's anchored x, the scroll
 * velocity and the normalized position, before and after more frames have run.
 */
#include <gtest/gtest.h>

#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "support/ui_fixture.h"

namespace {

using namespace gs::test;

constexpr glm::vec2 kCentre{360, 640};

// A 400 x 200 view over 1000 units of content that starts at the view's left
// edge: the content may lie between x = -600 and x = 0.
std::string scrollScene(const std::string& movement, bool inertia = true) {
    // The content is anchored and pivoted on its left side, so its anchoredPosition.x is the gap
    // between its left edge and the view's. The lower limit follows from the widths: 400 - 1000 =
    // -600.
    return canvasScene(uiObject("View", R"("sizeDelta":[400,200])",
                                R"({"type":"Image"},{"type":"ScrollRect","content":"#content","vertical":false,"movementType":")" + movement +
                                    R"(","inertia":)" + (inertia ? "true" : "false") + "}",
                                R"({"id":"content","name":"Content","components":[{"type":"RectTransform","anchorMin":[0,0],)"
                                R"("anchorMax":[0,1],"pivot":[0,0.5],"sizeDelta":[1000,0]}]})"));
}

struct Drag {
    TestGame& game;
    // With 0 the whole drag happens without a frame in between.
    int frames;  // frames between the moves
    void by(float dx) {
        auto& router = game.engine().system<gs::UiSystem>()->router();
        router.pointerDown(0, kCentre);
        router.pointerMove(0, kCentre + glm::vec2(dx > 0 ? 20 : -20, 0));  // past the threshold: the drag starts here
        const int steps = 4;
        // The moves keep the 20 units spent on the threshold as an offset, so the content is
        // pulled by dx itself. For dx = -800 the pointer goes from 360 to 340, then to 140, -60,
        // -260 and -460; leaving the screen does not end the drag.
        for (int i = 1; i <= steps; ++i) {
            game.frames(frames);
            router.pointerMove(0, kCentre + glm::vec2((dx > 0 ? 20 : -20) + dx * i / steps, 0));
        }
        game.frames(frames);
        router.pointerUp(0, kCentre + glm::vec2((dx > 0 ? 20 : -20) + dx, 0));
    }
};

float contentX(TestGame& game) { return game.component<gs::RectTransform>("Canvas/View/Content").anchoredPosition.x; }

TEST(ScrollRect, DraggingPastAnEdgeFollowsTheMovementType) {
    struct Case {
        const char* movement;
        float drag;
        // Read just after the release but before another frame runs, so a spring has not yet moved
        // the content.
        float whileHeldMin, whileHeldMax;
        float settled;
    };
    const Case cases[] = {
        {"clamped", 100, 0, 0, 0},
        {"clamped", -800, -600, -600, -600},
        {"elastic", 100, 40, 60, 0},  // pulled about halfway (the rubber band), then springs back
        {"elastic", -800, -690, -680, -600},
        {"unrestricted", 100, 100, 100, 100},
        {"clamped", -250, -250, -250, -250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + " by " + std::to_string(c.drag));
        TestGame game;
        // Inertia is off so that the resting place depends on the movement type alone and not on
        // coasting.
        game.loadJson(scrollScene(c.movement, false));
        game.frames(1);
        Drag{game, 0}.by(c.drag);
        EXPECT_GE(contentX(game), c.whileHeldMin - 0.01f);
        EXPECT_LE(contentX(game), c.whileHeldMax + 0.01f);
        game.seconds(2);
        EXPECT_NEAR(contentX(game), c.settled, 0.5f);
        auto& scroll = game.component<gs::ScrollRect>("Canvas/View");
        // An unrestricted drag by 100 settles outside the range: -100 / 600 is about -0.17.
        EXPECT_NEAR(scroll.normalizedPosition.x, -c.settled / 600.0f, 0.01f) << "0 at the left edge, 1 at the right";
    }
}

TEST(ScrollRect, ReleasedContentCoastsWithDecayingVelocityAndStopsAtTheEdge) {
    TestGame game;
    game.loadJson(scrollScene("clamped"));
    game.frames(1);
    Drag{game, 1}.by(-200);
    auto& scroll = game.component<gs::ScrollRect>("Canvas/View");
    const float released = contentX(game);
    // Copied, because `scroll` is a reference and its velocity goes on changing as frames run.
    const float speed = scroll.velocity.x;
    EXPECT_LT(speed, -1000.0f) << "about 200 units in 4 frames";
    game.frames(6);
    EXPECT_LT(contentX(game), released - 50.0f);
    EXPECT_GT(scroll.velocity.x, speed) << "slower";
    game.seconds(3);
    // Exact equality: the content must land on the edge itself, with no remainder of speed to push
    // it on.
    EXPECT_FLOAT_EQ(contentX(game), -600.0f);
    EXPECT_EQ(scroll.velocity.x, 0.0f);
}

TEST(ScrollRect, NormalizedPositionPlacesTheContent) {
    TestGame game;
    game.loadJson(scrollScene("clamped"));
    game.frames(1);
    auto& scroll = game.component<gs::ScrollRect>("Canvas/View");
    // No frame runs before the check, so the setter itself has to move the content: 0.5 of the 600
    // units of travel gives -300.
    scroll.setNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(contentX(game), -300.0f);
    EXPECT_EQ(game.component<gs::RectTransform>("Canvas/View/Content").anchoredPosition.y, 0.0f) << "vertical scrolling is off";
}

}  // namespace
