#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <box2d/box2d.h>

#include "platform/core/log.h"
#include "platform/physics/physics_limits.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/test_game.h"

namespace {

using gs::test::TestGame;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Shapes Box2D cannot weigh once stopped the program on its assertions; now
// they are left out (or the body keeps its angle) with a warning, and the
// rest of the scene plays on.
TEST(PhysicsLimits, ShapesBeyondWhatBox2DWeighsAreLeftOutWithAWarning) {
    struct Case {
        const char* fault;
        const char* body;
        const char* warning;
    };
    const Case cases[] = {
        {"a box of 1e29", R"({"type":"BoxCollider2D","size":[1.2e29,0.6]})", "a polygon too large"},
        {"a circle of 1e30", R"({"type":"CircleCollider2D","radius":1e30})", "a circle too large"},
        {"a small circle far from its body", R"({"type":"CircleCollider2D","radius":0.01,"offset":[300,0]})",
         "lie too far from it to turn it"},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.loadJson(std::string(R"({"version":1,"objects":[{"name":"B","components":[{"type":"Rigidbody2D","mass":0.5},)") +
                      c.body + R"(]},{"name":"Ball","position":[0,2,0],"components":[{"type":"Rigidbody2D"},{"type":"CircleCollider2D","radius":0.2}]}]})");
        game.seconds(0.5);
        EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, c.warning)) << c.fault;
        EXPECT_LT(game.get("Ball").transform().position().y, 2.0f) << c.fault << ": the rest still falls";
    }
}

// Code that divides by zero or sets a body far away: the values reaching Box2D
// are clamped, the body stays finite, and the first clamp is logged.
TEST(PhysicsLimits, RunTimeValuesBeyondTheLimitsAreClampedAndLogged) {
    struct Case {
        const char* fault;
        void (*apply)(TestGame&);
    };
    const Case cases[] = {
        {"NaN velocity", [](TestGame& g) { g.component<gs::Rigidbody>("Puck").setVelocity({kNaN, 1, 0}); }},
        {"infinite force", [](TestGame& g) { g.component<gs::Rigidbody>("Puck").addForce({kInf, 0, 0}); }},
        {"NaN mass", [](TestGame& g) {
             auto& puck = g.component<gs::Rigidbody>("Puck");
             puck.mass = kNaN;
             puck.setKinematic(true);  // Box2D is given the mass again when the body turns dynamic
             g.frames(2);
             puck.setKinematic(false);
             puck.setVelocity({1, 0, 0});
         }},
        {"placed at infinity", [](TestGame& g) { g.get("Puck").transform().setPosition({-kInf, 0, 0}); }},
        {"turned by NaN", [](TestGame& g) { g.get("Puck").transform().setRotation(glm::quat(kNaN, 0, 0, kNaN)); }},
        {"2D body moved to NaN", [](TestGame& g) { g.component<gs::Rigidbody2D>("Flat").movePosition({kNaN, 0}); }},
        {"2D spin of infinity", [](TestGame& g) { g.component<gs::Rigidbody2D>("Flat").setAngularVelocity(kInf); }},
        // What Box2D's own solving runs away with is brought back after the step.
        {"sent far away by Box2D", [](TestGame& g) { g.component<gs::Rigidbody2D>("Flat").box2dBody()->SetTransform({2e6f, 0}, 0); }},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.loadJson(R"({"version":1,"objects":[
          {"name":"Puck","components":[{"type":"Rigidbody","mass":1},{"type":"SphereCollider","radius":0.3}]},
          {"name":"Flat","position":[3,0,0],"components":[{"type":"Rigidbody2D","gravityScale":0},{"type":"CircleCollider2D","radius":0.2}]}]})");
        game.frames(2);
        c.apply(game);
        game.seconds(0.2);
        EXPECT_TRUE(game.log().contains(gs::Log::Level::Warning, "was clamped")) << c.fault;
        EXPECT_TRUE(finite(game.get("Puck").transform().position())) << c.fault;
        EXPECT_TRUE(finite(game.get("Flat").transform().position())) << c.fault;
    }
}

// Pucks heaped on one spot made a contact for every pair, half a million for
// a thousand pucks, and each frame took seconds: the world keeps to its
// budget of contacts, and a heap within it is solved as before.
TEST(PhysicsLimits, ShapesHeapedOnOneSpotKeepToTheContactBudget) {
    for (const int pucks : {100, 200}) {  // 4,950 and 19,900 pairs
        std::string objects;
        for (int i = 0; i < pucks; ++i)
            objects += std::string(i ? "," : "") + R"({"name":"P)" + std::to_string(i) +
                       R"(","components":[{"type":"Rigidbody2D","gravityScale":0},{"type":"CircleCollider2D","radius":0.3}]})";
        TestGame game;
        game.loadJson(R"({"version":1,"objects":[)" + objects + "]}");
        game.seconds(0.05);
        const int contacts = game.component<gs::Rigidbody2D>("P0").box2dBody()->GetWorld()->GetContactCount();
        const bool over = pucks * (pucks - 1) / 2 > gs::kMostContacts;
        EXPECT_EQ(contacts, over ? gs::kMostContacts : pucks * (pucks - 1) / 2) << pucks;
        EXPECT_EQ(game.log().contains(gs::Log::Level::Warning, "pairs of shapes may touch at once"), over) << pucks;
        game.seconds(0.5);
        EXPECT_TRUE(finite(game.get("P0").transform().position())) << pucks;
    }
}

}  // namespace
