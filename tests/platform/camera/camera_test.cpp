/*
 * Checks the conversion between window pixels and world points for an orthographic view, first on
 * a bare CameraView with several window shapes, then through cameras loaded into a game, where the
 * result also depends on which camera is active and on the current screen size.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/core/screen.h"
#include "support/test_game.h"

namespace {

using gs::CameraView;

struct ScreenCase {
    float width, height, size;
    glm::vec3 position;
};

class CameraConversions : public testing::TestWithParam<ScreenCase> {};

TEST_P(CameraConversions, CornersAndCentreLandWhereTheViewSaysAndRoundTrip) {
    const ScreenCase c = GetParam();
    CameraView view;
    view.width = c.width;
    view.height = c.height;
    view.orthographicSize = c.size;
    view.position = c.position;
    // `orthographicSize` is half the visible height, so half the width is that times the aspect: 8
    // * 720 / 1280 = 4.5. With the camera at z -10, pixel (0, 0) at depth 10 is then the world
    // point (-4.5, 8, 0).
    const float halfWidth = c.size * c.width / c.height;
    // Window pixels run down from the top-left corner.
    EXPECT_EQ(view.screenToWorld({0, 0, 10}), c.position + glm::vec3(-halfWidth, c.size, 10));
    EXPECT_EQ(view.screenToWorld({c.width, c.height, 10}), c.position + glm::vec3(halfWidth, -c.size, 10));
    EXPECT_EQ(view.screenToWorld({c.width / 2, c.height / 2, 0}), c.position);
    for (const glm::vec3 world : {glm::vec3(1.5f, -2.25f, 0), glm::vec3(-4, 7, 3), c.position + glm::vec3(0.1f, 0.2f, 10)}) {
        const glm::vec3 screen = view.worldToScreen(world);
        // The third screen value is the distance from the camera along z, which lets the way back
        // recover the depth.
        EXPECT_NEAR(screen.z, world.z - c.position.z, 1e-4f);
        const glm::vec3 back = view.screenToWorld(screen);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraConversions,
                         testing::Values(ScreenCase{720, 1280, 8, {0, 0, -10}}, ScreenCase{1080, 2400, 8, {0, 0, -10}},
                                         ScreenCase{768, 1024, 9.5f, {0, 1, -10}}, ScreenCase{1280, 720, 5, {2, -3, -20}}));

TEST(Camera, MainPrefersTheTaggedActiveCameraAndFollowsTheScreen) {
    gs::test::TestGame game;
    // Side comes first in the scene, so the choice of Main below rests on its tag and not on the
    // order.
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Side","position":[5,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Main","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera","orthographicSize":6}]}]})");
    EXPECT_EQ(gs::Camera::main(game.world()), &game.component<gs::Camera>("Main"));
    // The screen changes after loading, and the camera must follow: the aspect becomes 1080 / 1920
    // = 0.5625, which puts the right edge at 6 * 0.5625 = 3.375.
    game.engine().screen().width = 1080;
    game.engine().screen().height = 1920;
    EXPECT_FLOAT_EQ(gs::Camera::main(game.world())->aspect(), 0.5625f);
    EXPECT_EQ(gs::Camera::main(game.world())->screenToWorld({1080, 0, 10}), glm::vec3(6 * 0.5625f, 6, 0));
    game.get("Main").setActive(false);
    EXPECT_EQ(gs::Camera::main(game.world()), &game.component<gs::Camera>("Side"));
    game.get("Side").setActive(false);
    EXPECT_EQ(gs::Camera::main(game.world()), nullptr);
    EXPECT_EQ(gs::mainCameraView(game.world()).position, glm::vec3(0, 0, -10)) << "without a camera the default view";
}

}  // namespace
