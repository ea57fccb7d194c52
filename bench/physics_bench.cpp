// A table of N pucks between four walls with two trigger volumes over its
// halves, stepped through the engine (placement sync, Box2D, write-back,
// trigger and contact events) and by bare Box2D with the same bodies, in the
// same run: EngineStep/N reports its time over BareBox2DStep/N's as "ratio".
// The table grows with N so that the pucks keep the same room: 16 pucks on
// the 10 x 14 table, 64 on one twice as wide and long, 1,024 on one 8 times.
#include <cmath>

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <box2d/box2d.h>

#include "bench_pairs.h"
#include "platform/physics/physics_system.h"
#include "support/test_game.h"

namespace {

constexpr float kStep = 0.02f;

struct Puck {
    float x, y, vx, vy;
};
struct Box {
    std::string name;
    float x, y, w, h;
    bool trigger;
};

float tableScale(int pucks) { return std::sqrt(static_cast<float>(pucks) / 16.0f); }

// Lively, frictionless and without drag, so the pucks never come to rest.
Puck puck(int i, int pucks) {
    const float s = tableScale(pucks);
    const int columns = static_cast<int>(std::lround(4.0f * s));
    const int k = i % 16;
    return {-3.0f * s + static_cast<float>(i % columns) * 2.0f, -5.0f * s + static_cast<float>(i / columns) * 2.5f, 6.0f - k * 0.8f,
            4.0f + k * 0.5f};
}

std::vector<Box> boxes(int pucks) {
    const float s = tableScale(pucks);
    return {{"Top", 0, 7 * s, 10 * s, 1, false},   {"Bottom", 0, -7 * s, 10 * s, 1, false}, {"Left", -4.5f * s, 0, 1, 14 * s, false},
            {"Right", 4.5f * s, 0, 1, 14 * s, false}, {"Near", 0, -3 * s, 8 * s, 6 * s, true},  {"Far", 0, 3 * s, 8 * s, 6 * s, true}};
}

std::string tableScene(int pucks) {
    std::string objects;
    for (const Box& b : boxes(pucks))
        objects += fmt::format(R"({{"name":"{}","tag":"{}","position":[{},{},0],"components":[{{"type":"BoxCollider","size":[{},{},1],"isTrigger":{},"bounciness":1,"friction":0}}]}},)",
                               b.name, b.trigger ? "enemy" : "wall", b.x, b.y, b.w, b.h, b.trigger);
    for (int i = 0; i < pucks; ++i) {
        const Puck p = puck(i, pucks);
        objects += fmt::format(R"({{"name":"Puck{}","tag":"token","position":[{},{},0],"components":[{{"type":"Rigidbody","velocity":[{},{},0]}},{{"type":"SphereCollider","radius":0.4,"bounciness":1,"friction":0}}]}}{})",
                               i, p.x, p.y, p.vx, p.vy, i + 1 < pucks ? "," : "");
    }
    return R"({"version":1,"objects":[)" + objects + "]}";
}

void BareBox2DStep(benchmark::State& state) {
    const int pucks = static_cast<int>(state.range(0));
    b2World world({0.0f, 0.0f});
    for (const Box& b : boxes(pucks)) {
        b2BodyDef def;
        def.position.Set(b.x, b.y);
        b2PolygonShape shape;
        shape.SetAsBox(b.w / 2, b.h / 2);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.isSensor = b.trigger;
        fixture.restitution = 1.0f;
        fixture.friction = 0.0f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (int i = 0; i < pucks; ++i) {
        const Puck p = puck(i, pucks);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        def.linearVelocity.Set(p.vx, p.vy);
        def.fixedRotation = true;
        b2CircleShape shape;
        shape.m_radius = 0.4f;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1.0f;
        fixture.restitution = 1.0f;
        fixture.friction = 0.0f;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    world.Step(kStep, 8, 3);
    const bench_pairs::LoopTimer timer;
    for (auto _ : state) world.Step(kStep, 8, 3);
    bench_pairs::noteBare("step" + std::to_string(pucks), state, timer.secondsPerIteration(state));
}

void EngineStep(benchmark::State& state) {
    const int pucks = static_cast<int>(state.range(0));
    gs::test::TestGame game;
    game.loadJson(tableScene(pucks));
    gs::PhysicsSystem& physics = *game.engine().system<gs::PhysicsSystem>();
    physics.physicsStep(kStep);
    const bench_pairs::LoopTimer timer;
    for (auto _ : state) physics.physicsStep(kStep);
    bench_pairs::reportRatio(state, "step" + std::to_string(pucks), timer.secondsPerIteration(state));
}

// Each bare side before its engine side.
void registerPairs() {
    for (const int pucks : {16, 64, 1024}) {
        benchmark::RegisterBenchmark("BareBox2DStep", BareBox2DStep)->Arg(pucks)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("EngineStep", EngineStep)->Arg(pucks)->Unit(benchmark::kMicrosecond);
    }
}
[[maybe_unused]] const bool registered = (registerPairs(), true);

}  // namespace
