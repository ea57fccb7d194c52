// The two-player tables and the rope toy, headless and without drawing: one
// frame of the 3D table with both built-in players shooting; one physics step
// of the flat table through the engine against bare Box2D with the same
// bodies, in the same run; one step of a rope of 40 links.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "app/game_setup.h"
#include "bare_box2d.h"
#include "match/manager.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_system.h"
#include "controls/rope_builder.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/core/world.h"
#include "support/test_game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr int kKickEvery = 150;  // steps between kicks, so the pucks never come to rest

// Frames of a running two-player match on the 3D table, both sides played by
// the built-in players; a match that ends is set up again outside the timing.
void TwoPlayerFrame(benchmark::State& state) {
    std::unique_ptr<gs::Engine> engine;
    uint32_t seed = 1;
    const auto freshMatch = [&] {
        engine.reset();
            gs::EngineOptions options;
        options.headless = true;
        options.memoryPrefs = true;
        options.logToStderr = false;
        options.seed = seed++;
        engine = std::make_unique<gs::Engine>(options);
        setupGame(*engine, GameOptions{.autoplay = true});
        engine->start("3");
        engine->run(1.0, std::nullopt);
    };
    freshMatch();
    std::vector<double> frames;
    frames.reserve(1 << 20);
    for (auto _ : state) {
        if (Manager::instance(engine->world())->result != MatchResult::undecided) {
            state.PauseTiming();
            freshMatch();
            state.ResumeTiming();
        }
        const Clock::time_point begin = Clock::now();
        engine->runFrame();
        frames.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
    state.counters["matches"] = static_cast<double>(seed - 1);
}
BENCHMARK(TwoPlayerFrame)->Unit(benchmark::kMicrosecond);

// Every puck of the flat table set moving, the same way each time.
std::vector<glm::vec2> kicks(size_t count) {
    std::vector<glm::vec2> v;
    for (size_t i = 0; i < count; ++i) v.emplace_back(4.0f - 1.5f * static_cast<float>(i), (i % 2 ? -9.0f : 9.0f));
    return v;
}

// Effects are off: the contact sounds are the match's, not the physics'.
void FlatTableStep(benchmark::State& state) {
    gs::test::TestGame game;
    game.prefs().setInt("sfx", 1);
    game.load("two_player_flat");
    game.frames(2);
    gs::PhysicsScene& screen = game.engine().system<gs::PhysicsSystem>()->scene(gs::PhysicsSpace::Screen);
    std::vector<gs::Rigidbody2D*> pucks;
    for (gs::Rigidbody2D* body : game.world().findObjectsOfType<gs::Rigidbody2D>()) pucks.push_back(body);
    const std::vector<glm::vec2> v = kicks(pucks.size());
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kKickEvery == 0)
            for (size_t i = 0; i < pucks.size(); ++i) pucks[i]->setVelocity(v[i]);
        screen.step(kStep);
    }
    state.counters["bodies"] = static_cast<double>(screen.world().GetBodyCount());
}
BENCHMARK(FlatTableStep)->Unit(benchmark::kMicrosecond);

// A copy of the flat table's Box2D world: the same bodies, fixtures, masses and settings.
void BareFlatTableStep(benchmark::State& state) {
    gs::test::TestGame game;
    game.load("two_player_flat");
    game.frames(2);
    b2World& source = game.engine().system<gs::PhysicsSystem>()->scene(gs::PhysicsSpace::Screen).world();
    b2World world(source.GetGravity());
    std::vector<b2Body*> pucks = bare_box2d::copyBodies(source, world);
    std::reverse(pucks.begin(), pucks.end());
    const std::vector<glm::vec2> v = kicks(pucks.size());
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kKickEvery == 0)
            for (size_t i = 0; i < pucks.size(); ++i) pucks[i]->SetLinearVelocity({v[i].x, v[i].y});
        world.Step(kStep, 8, 3);
    }
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}
BENCHMARK(BareFlatTableStep)->Unit(benchmark::kMicrosecond);

// A rope of 40 links built at run time, its first link carried from side to side.
void RopeStep(benchmark::State& state) {
    gs::test::TestGame game;
    game.loadJson(R"({"version":1,"objects":[{"name":"Rope","position":[0,7,0],"components":[
      {"type":"Rope","SegmentsPrefabs":["templates/controls/rope_link.json","templates/controls/rope_link_dark.json"],
       "nodes":[[0,0,0],[0,-14.4,0]]},
      {"type":"RopeBuilder"}]}]})");
    game.frames(2);
    auto& first = *game.get("Rope/Segment0").getComponent<gs::Rigidbody2D>();
    first.setKinematic(true);
    gs::PhysicsScene& screen = game.engine().system<gs::PhysicsSystem>()->scene(gs::PhysicsSpace::Screen);
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kKickEvery == 0) first.setVelocity({(steps / kKickEvery) % 2 ? -3.0f : 3.0f, 0.0f});
        screen.step(kStep);
    }
    state.counters["links"] = static_cast<double>(game.component<RopeBuilder>("Rope").segmentCount);
}
BENCHMARK(RopeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
