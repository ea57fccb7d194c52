/*
 * Small scenes written as JSON are run through the physics for a set time, and the strings that
 * PhysicsProbe components recorded are then compared with the expected enter, stay and exit order.
 * A test loads its scene, advances it by seconds or frames, and reads the probes of one or both
 * sides of a contact. changes() gives the enters and exits, while the raw events list also holds
 * the stays and, with markSteps on, a "step" marker. Some tests clear a probe's list midway, so
 * that what they count afterwards belongs to the later phase.
 */
#include <gtest/gtest.h>

#include "physics_probe.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;
using Lines = std::vector<std::string>;

// A puck sliding along +x at 5 units/s through two volumes.
constexpr const char* kCrossing = R"({"version":1,"objects":[
  {"name":"Puck","components":[{"type":"Rigidbody","velocity":[5,0,0]},{"type":"SphereCollider","radius":0.25},
                               {"type":"PhysicsProbe","markSteps":true}]},
  {"name":"ZoneA","tag":"Player","position":[3,0,0],"components":[{"type":"BoxCollider","size":[2,2,1],"isTrigger":true},{"type":"PhysicsProbe"}]},
  {"name":"ZoneB","tag":"enemy","position":[7,0,0],"components":[{"type":"BoxCollider","size":[2,2,1],"isTrigger":true},{"type":"PhysicsProbe"}]}]})";

// With the puck starting at x = 0, its edge reaches ZoneA (x from 2 to 4) when its centre is at
// 1.75 and leaves it at 4.25. ZoneB follows from 5.75 to 8.25, which takes 1.65 s at 5 units/s, so
// 2.5 s covers both crossings.
TEST(TriggerEvents, CrossingTwoVolumesGivesEnterStayEachStepExitInOrder) {
    TestGame game;
    game.loadJson(kCrossing);
    game.seconds(2.5);
    const auto& puck = game.component<PhysicsProbe>("Puck");
    EXPECT_EQ(puck.changes(), (Lines{"triggerEnter ZoneA", "triggerExit ZoneA", "triggerEnter ZoneB", "triggerExit ZoneB"}));

    // Between its enter and its exit, every step carries exactly one stay for the volume.
    for (const std::string zone : {"ZoneA", "ZoneB"}) {
        // This replays the puck's log as a small state machine. A "step" entry closes an interval,
        // and the stays counted since the previous one must match whether the puck is inside at
        // that point. The interval with the enter therefore needs a stay too, and the one with the
        // exit must have none.
        bool inside = false;
        int staysThisStep = 0;
        int stepsInside = 0;
        for (const std::string& e : puck.events) {
            if (e == "triggerEnter " + zone) inside = true;
            if (e == "triggerExit " + zone) inside = false;
            if (e == "triggerStay " + zone) ++staysThisStep;
            if (e == "step") {
                EXPECT_EQ(staysThisStep, inside ? 1 : 0) << zone;
                stepsInside += inside;
                // The count restarts at each marker; otherwise the second step inside would
                // already show two stays.
                staysThisStep = 0;
            }
        }
        // 2 units of volume plus the puck's 0.5 diameter at 0.1 units per step.
        EXPECT_NEAR(stepsInside, 25, 1) << zone;
    }
    // The volume's own probe hears the same crossing, named after the puck.
    EXPECT_EQ(game.component<PhysicsProbe>("ZoneA").changes(), (Lines{"triggerEnter Puck", "triggerExit Puck"}));
}

// Neither object has a Rigidbody, and both boxes sit at the same place, so they overlap from the
// start and the silence can't come from distance.
TEST(TriggerEvents, StaticShapesNeverTriggerEachOther) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Wall","components":[{"type":"BoxCollider","size":[1,1,1]},{"type":"PhysicsProbe"}]},
      {"name":"Zone","components":[{"type":"BoxCollider","size":[3,3,1],"isTrigger":true},{"type":"PhysicsProbe"}]}]})");
    game.seconds(0.2);
    EXPECT_TRUE(game.component<PhysicsProbe>("Zone").events.empty());
}

// Turning a body kinematic while it is inside a volume must not break the contact: no exit is
// sent, and the stays go on at one per step.
TEST(TriggerEvents, AFrozenPuckStaysInsideItsVolume) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Puck","components":[{"type":"Rigidbody"},{"type":"SphereCollider"},{"type":"PhysicsProbe"}]},
      {"name":"Zone","components":[{"type":"BoxCollider","size":[4,4,1],"isTrigger":true}]}]})");
    // These first steps let the puck enter while it is still dynamic.
    game.seconds(0.1);
    game.component<gs::Rigidbody>("Puck").setKinematic(true);
    auto& probe = game.component<PhysicsProbe>("Puck");
    // Dropping the earlier events and turning the markers on together makes both counts below
    // start from the same moment.
    probe.events.clear();
    probe.markSteps = true;
    game.seconds(0.2);
    EXPECT_EQ(probe.count("triggerExit Zone"), 0);
    EXPECT_EQ(probe.count("triggerStay Zone"), probe.count("step"));
    // At 0.02 s a step, 0.2 s holds 10 steps, and 9 leaves room for rounding in the frame timing.
    // Without this floor, the equality above would also pass with no steps at all.
    EXPECT_GE(probe.count("step"), 9);
}

// Puck and Zone share one position and the puck has no velocity, so they overlap from the first
// step. Both carry a probe, which lets a test watch either side.
constexpr const char* kPuckInZone = R"({"version":1,"objects":[
  {"name":"Puck","components":[{"type":"Rigidbody"},{"type":"SphereCollider"},{"type":"PhysicsProbe"}]},
  {"name":"Zone","components":[{"type":"BoxCollider","size":[4,4,1],"isTrigger":true},{"type":"PhysicsProbe"}]}]})";

// The two ways out differ in timing: setActive(false) delivers the exits before it returns, while
// destroy() waits for the end of the frame. After destruction the puck and its probe are gone, so
// that branch reads nothing but the zone's probe.
TEST(TriggerEvents, DeactivatingOrDestroyingSendsTheExitsAtOnce) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        TestGame game;
        game.loadJson(kPuckInZone);
        game.seconds(0.1);
        gs::GameObject& puck = game.get("Puck");
        auto& puckProbe = game.component<PhysicsProbe>("Puck");
        auto& zone = game.component<PhysicsProbe>("Zone");
        if (destroy) {
            game.world().destroy(&puck);
            game.frames(1);  // exits go out as the object is torn down at the frame's end
        } else {
            puck.setActive(false);
            EXPECT_EQ(puckProbe.changes().back(), "triggerExit Zone") << "its own components hear it while still whole";
        }
        // There is one exit and no more, whichever way the puck left.
        EXPECT_EQ(zone.changes(), (Lines{"triggerEnter Puck", "triggerExit Puck"}));
        zone.events.clear();
        // Further steps must bring neither a late stay nor a second exit for the puck that is
        // gone.
        game.seconds(0.1);
        EXPECT_TRUE(zone.events.empty());
    }
}

// Just the probe component is destroyed here. The puck's body and shape live on, so the zone must
// go on hearing about them while the probe hears nothing.
TEST(TriggerEvents, ADestroyedComponentHearsNothingMore) {
    TestGame game;
    game.loadJson(kPuckInZone);
    game.seconds(0.1);
    auto& probe = game.component<PhysicsProbe>("Puck");
    auto& zone = game.component<PhysicsProbe>("Zone");
    // Both counts are taken before the destroy call, since the checks below look at the change
    // over a single step.
    const size_t heard = probe.events.size();
    const int zoneStays = zone.count("triggerStay Puck");
    game.world().destroy(&probe);
    // Step by hand before the frame's end frees it.
    game.engine().system<gs::PhysicsSystem>()->physicsStep(0.02f);
    // Reading through the reference is still valid because no frame has ended since destroy().
    // Running a frame before this line would leave it dangling.
    EXPECT_EQ(probe.events.size(), heard);
    EXPECT_EQ(zone.count("triggerStay Puck"), zoneStays + 1);
}

// Switching the puck back on counts as a new arrival, although it never moved. The frames after
// each switch give the physics time to notice the change.
TEST(TriggerEvents, ReenablingAShapeEntersAgain) {
    TestGame game;
    game.loadJson(kPuckInZone);
    game.seconds(0.1);
    game.get("Puck").setActive(false);
    game.frames(2);
    game.get("Puck").setActive(true);
    game.frames(2);
    EXPECT_EQ(game.component<PhysicsProbe>("Zone").changes(), (Lines{"triggerEnter Puck", "triggerExit Puck", "triggerEnter Puck"}));
}

// The pucks close in at 6 units/s from 4 units apart, so 1.5 s is enough for them to meet and
// part.
TEST(CollisionEvents, TwoPucksMeetAndPartAndBothHearTheOther) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Left","tag":"token","position":[-2,0,0],"components":[{"type":"Rigidbody","velocity":[3,0,0]},{"type":"SphereCollider"},{"type":"PhysicsProbe"}]},
      {"name":"Right","tag":"token","position":[2,0,0],"components":[{"type":"Rigidbody","velocity":[-3,0,0]},{"type":"SphereCollider","bounciness":1},{"type":"PhysicsProbe"}]}]})");
    game.seconds(1.5);
    EXPECT_EQ(game.component<PhysicsProbe>("Left").changes(), (Lines{"collisionEnter Right", "collisionExit Right"}));
    EXPECT_EQ(game.component<PhysicsProbe>("Right").changes(), (Lines{"collisionEnter Left", "collisionExit Left"}));
    // Right alone has a bounciness, yet Left must rebound too: its velocity turns from +3 to below
    // zero.
    EXPECT_LT(game.component<gs::Rigidbody>("Left").getVelocity().x, 0.0f);
}

// The shape sits on Rim while the Rigidbody sits on its parent. Both of their probes hear the hit
// once, and the wall is told the name of the shape's object, Rim, not Puck.
TEST(CollisionEvents, AShapeOnAChildReachesTheChildAndTheBodysObject) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Puck","components":[{"type":"Rigidbody","velocity":[4,0,0]},{"type":"PhysicsProbe"}],"children":[
        {"name":"Rim","position":[0.5,0,0],"components":[{"type":"SphereCollider","radius":0.25},{"type":"PhysicsProbe"}]}]},
      {"name":"Wall","position":[3,0,0],"components":[{"type":"BoxCollider","size":[0.5,4,1]},{"type":"PhysicsProbe"}]}]})");
    game.seconds(1.0);
    EXPECT_EQ(game.component<PhysicsProbe>("Puck/Rim").count("collisionEnter Wall"), 1);
    EXPECT_EQ(game.component<PhysicsProbe>("Puck").count("collisionEnter Wall"), 1);
    EXPECT_EQ(game.component<PhysicsProbe>("Wall").count("collisionEnter Rim"), 1);
    // The rim, not the body's centre, met the wall.
    EXPECT_LT(game.get("Puck").transform().position().x, 2.3f);
}

// The 2D components report through callbacks with a 2D suffix. Zero gravity scale keeps the ball
// on the line through Gate and Wall. The run has to end before the rebounding ball is back at x =
// 1.5, where it would enter the gate again and lengthen the list.
TEST(CollisionEvents, ScreenWorldEventsUseThe2DCallbacks) {
    TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"Ball","components":[{"type":"Rigidbody2D","gravityScale":0,"velocity":[4,0]},{"type":"CircleCollider2D","radius":0.25},{"type":"PhysicsProbe"}]},
      {"name":"Gate","position":[1,0,0],"components":[{"type":"BoxCollider2D","size":[0.5,2],"isTrigger":true}]},
      {"name":"Wall","position":[3,0,0],"components":[{"type":"BoxCollider2D","size":[0.5,2],"bounciness":1}]}]})");
    game.seconds(1.0);
    EXPECT_EQ(game.component<PhysicsProbe>("Ball").changes(),
              (Lines{"triggerEnter2D Gate", "triggerExit2D Gate", "collisionEnter2D Wall", "collisionExit2D Wall"}));
}

}  // namespace
