/*
 * Plays a busy table for three seconds of game time and compares the engine's whole inspection as
 * text, so a difference in any value it holds fails the test. Each call of run builds its own game
 * and gives the same input at the same moments. The other tests show that timing Box2D leaves the
 * outcome alone and that an empty physics space is not stepped.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "support/test_game.h"

namespace {

// A walled table of pucks that collide, cross a volume and get one scripted press.
std::string table() {
    std::string objects = R"({"name":"Camera","tag":"MainCamera","position":[0,0,-10],"components":[{"type":"Camera"}]},
      {"name":"Zone","tag":"Player","position":[0,3,0],"components":[{"type":"BoxCollider","size":[8,4,1],"isTrigger":true}]})";
    for (const auto& [name, x, y, w, h] : {std::tuple{"Top", 0, 7, 10, 1}, {"Bottom", 0, -7, 10, 1}, {"Left", -4.5, 0, 1, 14},
                                           {"Right", 4.5, 0, 1, 14}})
        objects += fmt::format(R"(,{{"name":"{}","position":[{},{},0],"components":[{{"type":"BoxCollider","size":[{},{},1],"bounciness":0.8}}]}})",
                               name, x, y, w, h);
    // Two rows of four, each puck with its own velocity: puck 5 starts at (-1, -1) with velocity
    // (-1.5, 7.5).
    for (int i = 0; i < 8; ++i)
        objects += fmt::format(R"(,{{"name":"Puck{}","tag":"token","position":[{},{},0],"components":[
            {{"type":"Rigidbody","drag":0.3,"velocity":[{},{},0]}},{{"type":"SphereCollider","radius":0.4,"bounciness":0.6}}]}})",
                               i, -3 + (i % 4) * 2, -4 + (i / 4) * 3, 7 - i * 1.7, 3 + i * 0.9);
    return R"({"version":1,"objects":[)" + objects + "]}";
}

// Box2D's steps timed or not, as the frame benchmarks do; the time it took goes to *box2dSeconds.
std::string run(bool timeBox2d = false, double* box2dSeconds = nullptr) {
    gs::test::TestGame game;
    gs::PhysicsScene& physics = game.engine().system<gs::PhysicsSystem>()->scene(gs::PhysicsSpace::Table);
    // Set before loading so that the whole run is measured, or none of it.
    physics.timeBox2dSteps(timeBox2d);
    game.loadJson(table());
    game.input().injectPointer(0, gs::PointerPhase::Down, {360, 960});
    game.seconds(1.5);
    game.input().injectPointer(0, gs::PointerPhase::Up, {400, 900});
    game.seconds(1.5);
    // Null when the caller has no use for the time.
    if (box2dSeconds) *box2dSeconds = physics.takeBox2dSeconds();
    return game.engine().inspect().dump();
}

TEST(Determinism, TheSameTableAndInputGiveTheSameInspection) {
    const std::string first = run();
    EXPECT_EQ(first, run());
    EXPECT_EQ(first.find(R"("velocity":[0.0,0.0,0.0])"), std::string::npos) << "the pucks are still moving";
}

TEST(Determinism, TimingBox2dStepsChangesNothingButTheTimeItReports) {
    // Neither start value is a possible result, so the checks below also prove that run wrote
    // both.
    double untimed = -1.0, timed = -1.0;
    const std::string plain = run(false, &untimed);
    EXPECT_EQ(plain, run(true, &timed));
    EXPECT_EQ(untimed, 0.0);
    EXPECT_GT(timed, 0.0);
}

TEST(Determinism, AWorldWithNothingInItIsNotStepped) {
    gs::test::TestGame game;
    gs::PhysicsScene& screen = game.engine().system<gs::PhysicsSystem>()->scene(gs::PhysicsSpace::Screen);
    screen.timeBox2dSteps(true);
    game.loadJson(table());  // table bodies only
    game.seconds(0.5);
    // Timing is on, so exactly 0 means that no step ran and not that none was measured.
    EXPECT_EQ(screen.takeBox2dSeconds(), 0.0);
}

}  // namespace
