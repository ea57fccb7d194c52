// A table of 16 pucks between four walls with two trigger volumes, stepped
// through the engine (placement sync, Box2D, write-back, trigger and contact
// events) and by bare Box2D with the same bodies, in the same run.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <box2d/box2d.h>

#include "platform/physics/physics_system.h"
#include "support/test_game.h"

namespace {

// The grid in puck() has four columns and rows 2.5 apart: 16 pucks end at y = 2.5, 20 would still
// fit with a row at y = 5, but a 21st would start at 7.5, on the outer face of the top wall.
constexpr int kPucks = 16;
constexpr float kStep = 0.02f;

struct Puck {
    float x, y, vx, vy;
};
// Centre and full size; a trigger lets the pucks pass through.
struct Box {
    const char* name;
    float x, y, w, h;
    bool trigger;
};

// Lively, frictionless and without drag, so the pucks never come to rest.
Puck puck(int i) { return {-3.0f + (i % 4) * 2.0f, -5.0f + (i / 4) * 2.5f, 6.0f - i * 0.8f, 4.0f + i * 0.5f}; }
// The walls' inner faces lie at x = ±4 and y = ±6.5. The two triggers meet at y = 0, so a puck
// crossing the middle passes from one to the other.
constexpr Box kBoxes[] = {{"Top", 0, 7, 10, 1, false},    {"Bottom", 0, -7, 10, 1, false}, {"Left", -4.5f, 0, 1, 14, false},
                          {"Right", 4.5f, 0, 1, 14, false}, {"Near", 0, -3, 8, 6, true},   {"Far", 0, 3, 8, 6, true}};

std::string tableScene() {
    std::string objects;
    // Each box ends in a comma because the pucks follow; the last puck leaves its comma out, so
    // the JSON needs at least one puck.
    for (const Box& b : kBoxes)
        objects += fmt::format(R"({{"name":"{}","tag":"{}","position":[{},{},0],"components":[{{"type":"BoxCollider","size":[{},{},1],"isTrigger":{},"bounciness":1,"friction":0}}]}},)",
                               b.name, b.trigger ? "enemy" : "wall", b.x, b.y, b.w, b.h, b.trigger);
    for (int i = 0; i < kPucks; ++i) {
        const Puck p = puck(i);
        objects += fmt::format(R"({{"name":"Puck{}","tag":"token","position":[{},{},0],"components":[{{"type":"Rigidbody","velocity":[{},{},0]}},{{"type":"SphereCollider","radius":0.4,"bounciness":1,"friction":0}}]}}{})",
                               i, p.x, p.y, p.vx, p.vy, i + 1 < kPucks ? "," : "");
    }
    return R"({"version":1,"objects":[)" + objects + "]}";
}

void EngineStep(benchmark::State& state) {
    gs::test::TestGame game;
    game.loadJson(tableScene());
    gs::PhysicsSystem& physics = *game.engine().system<gs::PhysicsSystem>();
    // One step outside the timing, as in the bare run, keeps first-step work out of the figures.
    physics.physicsStep(kStep);
    for (auto _ : state) physics.physicsStep(kStep);
}
BENCHMARK(EngineStep);

void BareBox2DStep(benchmark::State& state) {
    b2World world({0.0f, 0.0f});
    for (const Box& b : kBoxes) {
        b2BodyDef def;
        def.position.Set(b.x, b.y);
        b2PolygonShape shape;
        // SetAsBox takes half sizes: the 10 by 1 top wall becomes 5 by 0.5.
        shape.SetAsBox(b.w / 2, b.h / 2);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = b.trigger;
        fixture.restitution = 1.0f;
        fixture.friction = 0.0f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < kPucks; ++i) {
        const Puck p = puck(i);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        def.linearVelocity.Set(p.vx, p.vy);
        def.fixedRotation = true;
        b2CircleShape shape;
        shape.m_radius = 0.4f;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Gives every puck the same mass, π · 0.4² or about 0.5.
        fixture.density = 1.0f;
        fixture.restitution = 1.0f;
        fixture.friction = 0.0f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    world.Step(kStep, 8, 3);
    // 8 velocity and 3 position iterations per step.
    for (auto _ : state) world.Step(kStep, 8, 3);
}
BENCHMARK(BareBox2DStep);

}  // namespace
