/*
 * Each test loads a small JSON scene into its own TestGame, advances it by frames or seconds, and
 * compares the Rigidbody's velocity and the Transform's position with values worked out by hand.
 * Calls on a body come after at least one frame has run, so they act on a scene already in play.
 * Between them the tests cover both directions of the link: steps move the transform, and code
 * that moves the transform is obeyed by the body. Exact comparisons mark what must not change at
 * all; tolerances allow for stepping.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

constexpr const char* kPuck = R"({"version":1,"objects":[
  {"id":"p","name":"Puck","position":[0,0,2],"components":[
    {"type":"Rigidbody","drag":1.23},{"type":"SphereCollider","radius":0.4}]}]})";

// Builds a fresh game on each call, so two calls share no state that could make their results
// agree or differ. Eight seconds is long enough for the puck to all but stop: drag 1.23 leaves
// about exp(-9.8), or 0.00005, of the starting speed.
glm::vec3 shoot(glm::vec3 impulse) {
    TestGame game;
    game.loadJson(kPuck);
    game.frames(1);
    game.component<gs::Rigidbody>("Puck").addImpulse(impulse);
    game.seconds(8);
    return game.get("Puck").transform().position();
}

TEST(BodyMotion, ImpulseAgainstDragTravelsTheSameDistanceEveryRun) {
    const glm::vec3 first = shoot({6, 8, 5});
    const glm::vec3 second = shoot({6, 8, 5});
    EXPECT_EQ(first, second);
    // Velocity shrinks by 1 / (1 + drag dt) each step, so the whole path is v0 / drag.
    EXPECT_NEAR(glm::length(glm::vec2(first)), 10.0f / 1.23f, 0.02f);
    // Drag scales x and y by the same factor, so the path keeps the impulse's direction.
    EXPECT_NEAR(first.y / first.x, 8.0f / 6.0f, 1e-3f);
    EXPECT_EQ(first.z, 2.0f) << "z is the transform's own; the impulse's z changes nothing";
}

TEST(BodyMotion, ImpulseDividesByMassAndForceActsOverOneStep) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Heavy","components":[{"type":"Rigidbody","mass":4}]}]})");
    game.frames(1);
    auto& body = game.component<gs::Rigidbody>("Heavy");
    body.addImpulse({8, 0, 0});
    // 8 / 4 = 2, and it can be read at once, before another step runs.
    EXPECT_EQ(body.getVelocity(), glm::vec3(2, 0, 0));
    body.addForce({0, 100, 0});
    game.frames(2);  // at least one step
    // The force counts for one 0.02 s step and is then dropped: 100 / 4 * 0.02 = 0.5. A force that
    // stayed on would go on adding to this.
    EXPECT_NEAR(body.getVelocity().y, 100.0f / 4.0f * 0.02f, 1e-4f);
}

TEST(BodyMotion, KinematicBodyStopsAndIgnoresForcesButCodeStillMovesIt) {
    TestGame game;
    game.loadJson(kPuck);
    game.frames(1);
    auto& body = game.component<gs::Rigidbody>("Puck");
    body.addImpulse({5, 0, 0});
    game.frames(10);
    body.setKinematic(true);
    // Turning kinematic clears the velocity within the call, without waiting for a step.
    EXPECT_EQ(body.getVelocity(), glm::vec3(0.0f));
    const glm::vec3 frozen = game.get("Puck").transform().position();
    body.addImpulse({5, 5, 0});
    body.addForce({50, 0, 0});
    body.setVelocity({3, 0, 0});
    game.seconds(1);
    EXPECT_EQ(game.get("Puck").transform().position(), frozen);
    EXPECT_EQ(body.getVelocity(), glm::vec3(0.0f));

    game.get("Puck").transform().setPosition({-3, 1, 2});
    game.frames(3);
    EXPECT_EQ(game.get("Puck").transform().position(), glm::vec3(-3, 1, 2));

    body.setKinematic(false);
    // The impulse has to follow the switch back, because one given to a kinematic body is lost, as
    // shown above.
    body.addImpulse({1, 0, 0});
    game.frames(3);
    EXPECT_GT(game.get("Puck").transform().position().x, -3.0f);
}

TEST(BodyMotion, MovingTheTransformFromCodeKeepsTheVelocity) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Puck","components":[{"type":"Rigidbody","velocity":[2,0,0]}]}]})");
    game.seconds(0.5);
    gs::Transform& t = game.get("Puck").transform();
    t.setPosition({10, 5, 0});
    game.seconds(1.0);
    // From 10, one second at speed 2 ends at 12; the tolerance has room for one 0.02 s step, which
    // is 0.04 units.
    EXPECT_NEAR(t.position().x, 12.0f, 0.05f);
    EXPECT_FLOAT_EQ(t.position().y, 5.0f);
    EXPECT_EQ(game.component<gs::Rigidbody>("Puck").getVelocity(), glm::vec3(2, 0, 0));
}

TEST(BodyMotion, ChildOfAMovedParentFollowsAndWritesBackInItsParentsSpace) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Level","position":[1,1,0],"children":[
        {"name":"Puck","position":[2,0,3],"components":[{"type":"Rigidbody","velocity":[0,1,0]},{"type":"SphereCollider"}]}]}]})");
    game.seconds(1.0);
    gs::Transform& puck = game.get("Level/Puck").transform();
    // The parent sits at y 1 and the puck climbs 1, so world y is 2 while local y is only 1.
    EXPECT_NEAR(puck.position().y, 2.0f, 0.03f);
    EXPECT_NEAR(puck.localPosition().y, 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(puck.position().z, 3.0f);
    game.get("Level").transform().setPosition({-4, 1, 0});
    game.frames(2);
    // The local x of 2 is kept under the parent's new x of -4, giving -2.
    EXPECT_NEAR(puck.position().x, -2.0f, 1e-4f);
}

TEST(BodyMotion, CodeTurnsAFrozenBodyAndContactsDoNot) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
        {"name":"Puck","components":[{"type":"Rigidbody","velocity":[3,0.5,0]},{"type":"SphereCollider","radius":0.5}]},
        {"name":"Block","position":[2,0.6,0],"components":[{"type":"BoxCollider","size":[0.5,0.5,1]}]}]})");
    game.seconds(1.5);
    // The puck meets the block off its centre, a hit that would spin a body free to turn.
    EXPECT_NEAR(game.get("Puck").transform().eulerAngles().z, 0.0f, 1e-3f);
    game.get("Puck").transform().rotate({0, 0, 1}, glm::radians(30.0f));
    game.frames(3);
    // Later steps must keep the turn made by code and not write the old angle back.
    EXPECT_NEAR(game.get("Puck").transform().eulerAngles().z, 30.0f, 1e-3f);
}

}  // namespace
