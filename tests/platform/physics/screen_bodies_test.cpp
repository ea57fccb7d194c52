/*
 * Tests Rigidbody2D and its joints by playing short scenes and reading positions, angles and
 * velocities back from the objects. Kinematic bodies are driven by code, through setVelocity or
 * movePosition, while dynamic ones respond through gravity, contacts and joints. The joint tests
 * build their scene text from a varying part, so that a limited or breakable joint is compared
 * with a plain one in an otherwise equal scene.
 */
#include <gtest/gtest.h>

#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

glm::vec2 at(TestGame& game, const std::string& path) { return glm::vec2(game.get(path).transform().position()); }

// A rope of three links under a pinned first segment, each hinged to the one before.
constexpr const char* kRope = R"({"version":1,"objects":[{"name":"Rope","children":[
  {"id":"s0","name":"S0","components":[{"type":"Rigidbody2D","bodyType":"kinematic"},{"type":"BoxCollider2D","size":[0.2,0.5]}]},
  {"id":"s1","name":"S1","position":[0,-0.5,0],"components":[{"type":"Rigidbody2D"},{"type":"BoxCollider2D","size":[0.2,0.5]},
     {"type":"HingeJoint2D","connectedBody":"#s0","anchor":[0,0.25]}]},
  {"id":"s2","name":"S2","position":[0,-1,0],"components":[{"type":"Rigidbody2D"},{"type":"BoxCollider2D","size":[0.2,0.5]},
     {"type":"HingeJoint2D","connectedBody":"#s1","anchor":[0,0.25]}]},
  {"name":"S3","position":[0,-1.5,0],"components":[{"type":"Rigidbody2D"},{"type":"CircleCollider2D","radius":0.1},
     {"type":"DistanceJoint2D","connectedBody":"#s2","maxDistanceOnly":true}]}]}]})";

TEST(ScreenBodies, ARopeHangsTogetherWhileItsPinnedEndSwings) {
    TestGame game;
    game.loadJson(kRope);
    auto& first = game.component<gs::Rigidbody2D>("Rope/S0");
    first.setVelocity({2, 0});
    game.seconds(1.0);
    EXPECT_NEAR(at(game, "Rope/S0").x, 2.0f, 0.03f) << "a kinematic body moves by its velocity";
    EXPECT_EQ(at(game, "Rope/S0").y, 0.0f) << "and gravity leaves it alone";
    // The pinned end has to stop, and the rope needs time to settle, before the distances below
    // mean much.
    first.setVelocity({0, 0});
    game.seconds(3.0);
    // Hinges keep neighbouring segments joined: each hangs 0.5 below the last within a little slack.
    EXPECT_NEAR(glm::distance(at(game, "Rope/S0"), at(game, "Rope/S1")), 0.5f, 0.02f);
    EXPECT_NEAR(glm::distance(at(game, "Rope/S1"), at(game, "Rope/S2")), 0.5f, 0.02f);
    // This link sets only a maximum distance, so it may go slack. S2 and S3 start 0.5 apart, and
    // that is the length they must not exceed.
    EXPECT_LE(glm::distance(at(game, "Rope/S2"), at(game, "Rope/S3")), 0.5f + 0.02f);
    EXPECT_LT(at(game, "Rope/S2").y, at(game, "Rope/S1").y);
    EXPECT_NEAR(at(game, "Rope/S2").x, 2.0f, 0.2f) << "the rope follows its pinned end";
}

TEST(ScreenBodies, AKinematicMoveArrivesAtTheNextStepAndPushesWhatItMeets) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Paddle","components":[{"type":"Rigidbody2D","bodyType":"kinematic"},{"type":"BoxCollider2D","size":[0.5,2]}]},
      {"name":"Ball","position":[0.6,0,0],"components":[{"type":"Rigidbody2D","gravityScale":0},{"type":"CircleCollider2D","radius":0.2}]}]})");
    game.frames(2);
    auto& paddle = game.component<gs::Rigidbody2D>("Paddle");
    paddle.movePosition({1, 0});
    paddle.movePosition({0.5f, 0});  // the last call wins
    // movePosition only sets a target; the body gets there when a step runs, so time must pass
    // before the check.
    game.seconds(0.04);
    EXPECT_NEAR(at(game, "Paddle").x, 0.5f, 1e-4f);
    EXPECT_EQ(paddle.getVelocity(), glm::vec2(0.0f)) << "the move lends no lasting velocity";
    // The paddle's right face goes from 0.25 to 0.75, past the ball's left edge at 0.4, so the
    // ball has to be pushed along.
    EXPECT_GT(game.component<gs::Rigidbody2D>("Ball").getVelocity().x, 0.0f);
}

TEST(ScreenBodies, GravityScaleAndAngularVelocityAreWrittenBack) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Faller","components":[{"type":"Rigidbody2D","gravityScale":2},{"type":"CircleCollider2D"}]},
      {"name":"Spinner","position":[5,0,0],"components":[{"type":"Rigidbody2D","gravityScale":0,"angularDrag":0,"angularVelocity":90},{"type":"CircleCollider2D"}]}]})");
    game.seconds(1.0);
    // Twice 9.81 over one second gives about -19.62.
    EXPECT_NEAR(game.component<gs::Rigidbody2D>("Faller").getVelocity().y, -2.0f * 9.81f, 0.05f);
    // With no angular drag and no gravity, 90 degrees a second for one second is a quarter turn.
    EXPECT_NEAR(game.get("Spinner").transform().eulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(game.component<gs::Rigidbody2D>("Spinner").angularVelocity, 90.0f, 1e-3f);
}

// A bar hinged at its end to a fixed point, held out sideways, then let fall.
std::string hingedBar(const std::string& hinge) {
    return R"({"version":1,"objects":[{"name":"Bar","position":[0.5,0,0],"components":[
      {"type":"Rigidbody2D"},{"type":"BoxCollider2D","size":[1,0.1]},
      {"type":"HingeJoint2D","anchor":[-0.5,0])" + hinge + "}]}]}";
}

TEST(ScreenBodies, AHingeWithLimitsStopsTheBendWhereAFreeOneSwingsOn) {
    for (const bool limited : {false, true}) {
        TestGame game;
        game.loadJson(hingedBar(limited ? R"(,"useLimits":true,"lowerAngle":-30,"upperAngle":30)" : ""));
        float deepest = 0.0f;  // the furthest the bar's end has dropped, in degrees below the horizontal
        for (int frame = 0; frame < 120; ++frame) {
            game.frames(1);
            const float angle = game.get("Bar").transform().eulerAngles().z;
            // Angles above 180 are read as negative turns: 330 becomes -30, which counts as a drop
            // of 30. The largest drop over all frames is kept because a free bar swings back up,
            // and its last angle alone could look shallow.
            deepest = std::max(deepest, -(angle > 180.0f ? angle - 360.0f : angle));
        }
        // The limited bar must reach its lower angle of -30 and stop there, within some give,
        // while the free one swings on towards straight down.
        if (limited)
            EXPECT_NEAR(deepest, 30.0f, 1.5f);
        else
            EXPECT_GT(deepest, 80.0f);
    }
}

TEST(ScreenBodies, ALinkPulledHarderThanItsBreakForceBreaksAndLetsGo) {
    struct Case {
        float breakForce;
        bool breaks;
    };
    // The load is about 2 * 9.81 = 19.6 N, so 5 breaks and 500 holds. A break force of 0 means the
    // link never breaks.
    for (const Case& c : {Case{0.0f, false}, Case{5.0f, true}, Case{500.0f, false}}) {
        TestGame game;
        // A weight of 2 kg (about 20 N) hanging from a fixed point.
        game.loadJson(R"({"version":1,"objects":[{"name":"Weight","position":[0,-1,0],"components":[
          {"type":"Rigidbody2D","mass":2},{"type":"CircleCollider2D","radius":0.2},
          {"type":"DistanceJoint2D","connectedAnchor":[0,0],"autoConfigureConnectedAnchor":false,"breakForce":)" +
                      std::to_string(c.breakForce) + "}]}]}");
        game.seconds(1.0);
        // Breaking removes the joint component from its object, so a null result is the sign of a
        // break.
        EXPECT_EQ(game.get("Weight").getComponent<gs::DistanceJoint2D>() == nullptr, c.breaks) << c.breakForce;
        // The weight starts at -1. A free fall lasting most of a second drops it well over 1 unit,
        // past -2, while a held one stays near its start.
        EXPECT_EQ(at(game, "Weight").y < -2.0f, c.breaks) << "a broken link lets the weight fall";
    }
}

}  // namespace
