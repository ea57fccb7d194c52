/*
 * Checks how changeRes fits an orthographic camera to the shape of the screen. Each case starts a
 * game at its own window size with one camera and one changeRes component, runs some frames and
 * compares the camera's size and position. The camera starts at size 8, so an expected 8 means
 * that the size was kept or came out the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/change_res.h"
#include "platform/camera/camera.h"
#include "support/test_game.h"

namespace {

struct FitCase {
    const char* name;
    int width, height;
    // Pasted as it stands into the component's JSON after the type, so it must be a non-empty list
    // of fields without braces or a trailing comma.
    std::string settings;  // changeRes fields
    int frames;            // frames run after the scene starts
    float size;            // the camera's orthographic size then
    glm::vec3 position;    // and its position
};

class ScreenFit : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, CameraFollowsTheScreenShape) {
    const FitCase& c = GetParam();
    // The window size has to be in the options before the game is made from them.
    gs::EngineOptions options = gs::test::TestGame::defaults();
    options.width = c.width;
    options.height = c.height;
    gs::test::TestGame game(options);
    game.loadJson(R"({"version": 1, "objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 8}]},
        {"name": "Fit", "components": [{"type": "changeRes", )" + c.settings + R"(}]}]})");
    game.frames(c.frames);
    const gs::Camera& camera = game.component<gs::Camera>("Camera");
    // The size is half the visible height. Keeping a half width of 4.5 on 720x1560 gives 4.5 *
    // 1560 / 720 = 9.75.
    EXPECT_NEAR(camera.orthographicSize, c.size, 1e-4);
    const glm::vec3 at = camera.transform().position();
    // Only the sideways case expects an x other than 0: at size 8 on 720x1280 the half width is 8
    // * 720 / 1280 = 4.5, and 5 - 4.5 = 0.5.
    EXPECT_NEAR(at.x, c.position.x, 1e-4);
    // Holding the top edge at 8 with a size of 9.75 moves the camera to 8 - 9.75 = -1.75.
    EXPECT_NEAR(at.y, c.position.y, 1e-4);
    EXPECT_NEAR(at.z, c.position.z, 1e-4);
}

// 720x1560 is narrower than a 9:16 design, 960x1280 wider.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenFit, testing::Values(
    FitCase{"narrowKeepsTheWidthAndTheTopEdge", 720, 1560,
            R"("Dw": 4.5, "Dh": 8, "adaptPosition": 1, "CamPos": [0, 0, -10])", 1, 9.75f, {0, -1.75f, -10}},
    FitCase{"narrowCentred", 720, 1560, R"("Dw": 4.5, "Dh": 8, "adaptPosition": 0, "CamPos": [0, 0, -10])", 1, 9.75f, {0, 0, -10}},
    FitCase{"wideMeasuredAtStartKeepsItsSize", 960, 1280, R"("Dw": 4.5, "adaptPosition": 1, "SetValueAtStart": true)", 1, 8.0f,
            {0, 6.3f - 8.0f, -10}},
    // Turned to landscape after the start: the designed height stays whole.
    FitCase{"wideKeepsTheHeightToo", 1280, 720, R"("Dw": 4.5, "Dh": 8, "keepHeight": true, "CamPos": [0, 0, -10])", 1, 8.0f,
            {0, 0, -10}},
    FitCase{"narrowWithKeepHeightStillKeepsTheWidth", 720, 1560,
            R"("Dw": 4.5, "Dh": 8, "keepHeight": true, "CamPos": [0, 0, -10])", 1, 9.75f, {0, 0, -10}},
    FitCase{"sidewaysModeShiftsXOnly", 720, 1280, R"("maintainWidth": false, "Dh": 5, "adaptPosition": 1, "CamPos": [0, 2, -10])", 1,
            8.0f, {5.0f - 4.5f, 2, -10}},
    FitCase{"editingLeavesTheCameraAfterStart", 720, 1560,
            R"("Dw": 4.5, "Dh": 8, "adaptPosition": 1, "CamPos": [0, 0, -10], "inspectorEditing": true)", 5, 8.0f, {0, 0, -10}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
