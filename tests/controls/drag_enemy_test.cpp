/*
 * Drives pucks with DragEnemy through real physics contacts and a pointer pull, then checks their
 * remaining strength, whether a band has bound them and which way they fly. The first test builds
 * a tiny scene for each kind of obstacle; the second plays press, pull, turn and release in order
 * on the practice_far table.
 */
#include <gtest/gtest.h>

#include "controls/drag_enemy.h"
#include "controls/two_player_table.h"
#include "match/drag_object.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

// A far-side puck moving up into an object of the given tag, with a strength of 72.
struct Contact {
    const char* name;
    std::string tag;
    bool arcadePuck;
    float ownStrength;   // after the contact
    float otherStrength; // the arcade puck's, when it is one
    bool bound;
};

// From 72, the band leaves 72 / 12 / 6 = 1 and other obstacles 72 / 6 = 12. An arcade puck costs
// the shooter nothing and receives 72 / 2 = 36.
TEST(DragEnemy, EachContactCutsItsStrengthAndAnArcadePuckGetsHalf) {
    const Contact cases[] = {
        {"band: a twelfth, then a sixth", "shot", false, 1.0f, 0.0f, true},
        {"the far band of the other controllers binds nothing", "enemyShot", false, 12.0f, 0.0f, false},
        {"a wall", "Untagged", false, 12.0f, 0.0f, false},
        {"an arcade puck", "token", true, 72.0f, 36.0f, false},
    };
    for (const Contact& c : cases) {
        TestGame game;
        const std::string other = c.arcadePuck
            ? R"({"name":"Other","tag":"token","position":[0,1.2,0],"components":[{"type":"Rigidbody"},{"type":"SphereCollider","radius":0.4},{"type":"DragObject"}]})"
            : R"({"name":"Other","tag":")" + c.tag + R"(","position":[0,1.2,0],"components":[{"type":"BoxCollider","size":[4,0.4,1]}]})";
        game.loadJson(R"({"version":1,"objects":[{"name":"Puck","components":[{"type":"Rigidbody"},{"type":"SphereCollider","radius":0.4},
          {"type":"DragEnemy"}]},)" + other + "]}");
        auto& puck = game.component<DragEnemy>("Puck");
        puck.hittedForce = 72.0f;
        // The gap to the box is 0.6, crossed in about 0.15 s at this speed, so the contact falls
        // well within the 0.3 s played.
        game.component<gs::Rigidbody>("Puck").setVelocity({0.0f, 4.0f, 0.0f});
        game.seconds(0.3);
        EXPECT_FLOAT_EQ(puck.hittedForce, c.ownStrength) << c.name;
        EXPECT_EQ(puck.slingBound, c.bound) << c.name;
        if (c.arcadePuck) {
            EXPECT_FLOAT_EQ(game.component<DragObject>("Other").hittedForce, c.otherStrength) << c.name;
        }
    }
}

// In the practice corner: pulled against the far band, moving the pointer to
// the right turns the puck counter-clockwise, and it flies along its down.
TEST(DragEnemy, APullTurnsAgainstTheNearSidesSenseAndLaunchesDownTheTable) {
    controls_test::TwoPlayerTable table({}, "practice_far");
    const std::string shooter = "Shooter3";
    gs::GameObject& puck = table.game.get("Pucks/" + shooter);
    const glm::vec2 from(puck.transform().position());
    table.down(1, from);
    // The press gets a frame of its own before the pull starts.
    table.game.frames(1);
    table.glide({{1, {from.x, 5.7f}}});
    // Without the band's hold, the turn and launch below would have nothing to test, so the test
    // stops here.
    ASSERT_TRUE(puck.getComponent<DragEnemy>()->slingBound);
    table.game.input().injectPointer(1, gs::PointerPhase::Move, table.screenOf({from.x, 5.7f}) + glm::vec2(80.0f, 0.0f));
    table.game.frames(1);
    EXPECT_NEAR(puck.transform().eulerAngles().z, 10.0f, 0.5f) << "80 pixels of 720 read as 2 units, 5 degrees each, counter-clockwise";
    // The band is moved out of the way before the release, so that the puck does not bounce off it
    // and spoil the measured velocity.
    table.game.get("Table/FarBand/Parts/Shape").transform().setPosition({0.0f, 30.0f, 0.0f});
    table.up(1);
    table.game.frames(1);
    // At 10 degrees counter-clockwise the puck's down is about (0.17, -0.98): mostly down the
    // table, slightly to the right.
    const glm::vec2 v(puck.getComponent<gs::Rigidbody>()->getVelocity());
    EXPECT_LT(v.y, -5.0f);
    EXPECT_GT(v.x, 0.0f) << "turned counter-clockwise, its down points to the right";
}

}  // namespace
