/*
 * Checks which shape is picked at a point of the table, going through window pixels as a press
 * would: picked projects the point with the main camera and hands the pixel to pickShape. Results
 * are compared by object name, with an empty string for no shape.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/camera/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_shape.h"
#include "platform/physics/picking.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// Picks at a table point, through the main camera.
std::string picked(TestGame& game, glm::vec2 at) {
    const glm::vec3 screen = gs::mainCameraView(game.world()).worldToScreen(glm::vec3(at, 0.0f));
    gs::PhysicsShape* shape = gs::pickShape(game.world(), glm::vec2(screen));
    return shape ? shape->gameObject().name() : "";
}

// extra goes in straight after the position, so it must bring its own leading comma, as in
// ,"layer":2.
std::string disc(const char* name, float x, float z, const char* extra = "") {
    return fmt::format(R"({{"name":"{}","position":[{},0,{}]{},"components":[{{"type":"SphereCollider","radius":1}}]}})", name,
                       x, z, extra);
}

TEST(Picking, TheShapeNearestTheCameraWinsAndLaterShapesWinTies) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Camera","position":[0,0,-10],"components":[{"type":"Camera"}]},)" +
                  disc("Back", 0, 1) + "," + disc("Front", 0.5f, -1) + "," + disc("Level", 3, 0) + "," +
                  disc("LevelLater", 3.5f, 0) + "," + disc("Hidden", 6, 0, R"(,"layer":2)") + "," +
                  disc("BehindCamera", 9, -20) + "," +
                  R"({"name":"Zone","position":[9,0,0],"components":[{"type":"BoxCollider","size":[4,4,1],"isTrigger":true}]},)" +
                  R"({"name":"Card","position":[12,0,-2],"components":[{"type":"BoxCollider2D","size":[2,2]}]}]})");
    struct Case {
        glm::vec2 at;
        const char* expected;
    };
    // Back spans x from -1 to 1 and Front from -0.5 to 1.5, so they overlap at 0.2 and only Back
    // is there at -0.8. The level discs overlap from 2.5 to 4, so 3.2 is a tie and 2.2 is not.
    // Zone shows that triggers can be picked.
    for (const Case& c : {Case{{0.2f, 0}, "Front"}, Case{{-0.8f, 0}, "Back"}, Case{{3.2f, 0}, "LevelLater"},
                          Case{{2.2f, 0}, "Level"}, Case{{6, 0}, ""}, Case{{9, 0}, "Zone"}, Case{{11.5f, 0}, "Card"},
                          Case{{0, 5}, ""}})
        EXPECT_EQ(picked(game, c.at), c.expected) << "at " << c.at.x << "," << c.at.y;
}

TEST(Picking, ShapesAddedThisFrameAndMovedByCodeArePickedWhereTheyAre) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[]})");
    gs::GameObject* puck = game.world().createObject("Puck");
    puck->addComponent<gs::SphereCollider>();
    // No frame runs in this test, so picking has to see new and moved shapes without waiting for a
    // physics step.
    EXPECT_EQ(picked(game, {0, 0}), "Puck");
    puck->transform().setPosition({4, 4, 0});
    EXPECT_EQ(picked(game, {0, 0}), "");
    EXPECT_EQ(picked(game, {4.2f, 4}), "Puck");
}

}  // namespace
