#include <gtest/gtest.h>

#include "controls/puck_angles.h"
#include "controls/puck_movement.h"
#include "controls/two_player_table.h"

namespace {

struct StraightShots : controls_test::TwoPlayerTable {
    StraightShots() : TwoPlayerTable({}, "practice_straight") {}
    PuckMovement& mover(const std::string& name) { return puck<PuckMovement>(name); }
};

TEST(PuckMovement, ThePuckStaysInItsCorridorAndOnTheTableEvenWhileDragged) {
    StraightShots table;
    table.down(1, table.at("Puck1"));
    table.game.frames(1);
    table.glide({{1, {-7.0f, 6.5f}}});
    EXPECT_FLOAT_EQ(table.at("Puck1").x, table.mover("Puck1").minXpos);
    EXPECT_NEAR(table.at("Puck1").y, 6.5f, 0.05f) << "y is never limited";
    EXPECT_EQ(table.game.get("Pucks/Puck1").transform().position().z, 0.0f);
}

// A release exactly on the line launches, straight up whatever the turn; just
// above it the puck stays where it was pressed. The arrow shows below the line.
TEST(PuckMovement, ReleasesAtOrBelowTheLineLaunchStraightUp) {
    struct Case {
        float above;
        bool launches;
    };
    for (const Case& c : {Case{0.0f, true}, Case{-0.5f, true}, Case{0.01f, false}}) {
        StraightShots table;
        PuckMovement& puck = table.mover("Puck2");
        gs::GameObject& object = table.game.get("Pucks/Puck2");
        const glm::vec2 at{0.0f, puck.shootingPoint + c.above};
        object.transform().setPosition(glm::vec3(at, 0.0f));
        object.transform().setEulerAngles({0.0f, 0.0f, 60.0f});
        table.down(1, at);
        table.up(1);
        table.game.frames(1);
        const glm::vec2 v = table.velocity("Puck2");
        EXPECT_EQ(v.y > 5.0f, c.launches) << c.above;
        EXPECT_NEAR(v.x, 0.0f, 1e-3f) << c.above;
        EXPECT_FALSE(puck.arrow->activeSelf());
    }
}

// Shots that land on a pad stop there and change the count: up for the
// pucks that play for it, down (never below 0) for the red one. A puck
// carried onto a pad by hand counts nothing.
TEST(PuckMovement, ALandingOnAPadStopsThePuckAndCountsForOrAgainst) {
    StraightShots table;
    auto landOnPad = [&](const std::string& puck) {
        table.game.get("Pucks/" + puck).transform().setPosition({0.0f, 1.9f, 0.0f});
        table.game.component<gs::Rigidbody>("Pucks/" + puck).setVelocity({0.0f, 6.0f, 0.0f});
        table.game.seconds(0.3);
    };
    table.game.get("Hurdles").setActive(false);
    landOnPad("RedPuck");
    EXPECT_EQ(table.manager().currentScorePlayer, 0);
    landOnPad("Puck1");
    EXPECT_EQ(table.manager().currentScorePlayer, 1);
    EXPECT_NEAR(table.at("Puck1").y, 1.8f, 0.2f) << "stopped where it met the pad";
    EXPECT_LT(glm::length(table.velocity("Puck1")), 0.5f);

    table.down(1, table.at("Puck2"));
    table.game.frames(1);
    table.glide({{1, {-2.6f, 4.2f}}});
    EXPECT_EQ(table.manager().currentScorePlayer, 1);
}

// Each handler writes half of its own strength into the other, so the order
// of the two handlers decides the result.
TEST(PuckMovement, TwoMeetingPucksEachHandTheOtherHalfOfTheirStrength) {
    gs::test::TestGame game;
    game.loadJson(R"({"version":1,"objects":[
      {"name":"A","tag":"token","components":[{"type":"Rigidbody"},{"type":"SphereCollider","radius":0.4},{"type":"PuckMovement","minXpos":-9,"maxXpos":9}]},
      {"name":"B","tag":"token","position":[0,1.2,0],"components":[{"type":"Rigidbody"},{"type":"SphereCollider","radius":0.4},{"type":"PuckMovement","minXpos":-9,"maxXpos":9}]}]})");
    auto& a = game.component<PuckMovement>("A");
    auto& b = game.component<PuckMovement>("B");
    a.hittedForce = 8.0f;
    b.hittedForce = 2.0f;
    game.component<gs::Rigidbody>("A").setVelocity({0.0f, 5.0f, 0.0f});
    game.seconds(0.3);
    // A's handler runs first: B gets 4, then B's handler gives A half of that.
    EXPECT_FLOAT_EQ(b.hittedForce, 4.0f);
    EXPECT_FLOAT_EQ(a.hittedForce, 2.0f);
}

TEST(PuckAngles, NormaliseAndClampOnTheSignedCircle) {
    // The bounds are normalised too: a min of 300 reads as -60.
    struct Case {
        float angle, min, max, normal, clamped;
    };
    const Case cases[] = {
        {370, -45, 45, 10, 10},     {-30, -45, 45, 330, -30}, {720, -45, 45, 360, 0},
        {200, -45, 45, 200, -45},   {100, -45, 45, 100, 45},  {350, 300, 30, 350, -10},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(NormalizeAngle(c.angle), c.normal) << c.angle;
        EXPECT_FLOAT_EQ(ClampAngle(c.angle, c.min, c.max), c.clamped) << c.angle;
    }
}

}  // namespace
