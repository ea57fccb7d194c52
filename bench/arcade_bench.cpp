// The arcade scene, headless and without drawing: one frame of a running
// normal match (every component, physics, the opponent and the built-in
// player), and a whole normal level under autoplay from scene load to its end.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "match/manager.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstNormalLevel = 2;  // 90 s after an 8 s opponent search
constexpr double kSearchSeconds = 8.0;
constexpr double kLongestGameDelay = 3.0;

std::unique_ptr<gs::Engine> arcade(uint32_t seed, int levelNum = kFirstNormalLevel, bool autoplay = true) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = seed;
    options.prefInts = {{"levelNum", levelNum}};
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{.autoplay = autoplay});
    return engine;
}

bool levelOver(gs::Engine& engine) {
    const Manager* manager = Manager::instance(engine.world());
    return !manager || manager->gameOver || manager->timeOver;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A match in play, timed from the opponent's first shot: the clock runs and
// the opponent shoots, the built-in player too when the second argument is
// set. When a match ends a new one is set up outside the timing, so every
// timed frame is a playing one. The first argument is the level: 2 is the
// first normal level, 9 the busiest (ten pucks, four bumpers, the quickest opponent).
void ArcadeFrame(benchmark::State& state) {
    const int levelNum = static_cast<int>(state.range(0));
    const bool autoplay = state.range(1) != 0;
    std::unique_ptr<gs::Engine> engine;
    uint32_t seed = 1;
    const auto freshMatch = [&] {
        for (int attempt = 0; attempt < 10; ++attempt) {
            engine.reset();
            engine = arcade(seed++, levelNum, autoplay);
            engine->start("arcade");
            engine->run(kSearchSeconds + kLongestGameDelay + 0.5, std::nullopt);
            if (!levelOver(*engine)) return true;
        }
        return false;
    };
    if (!freshMatch()) return state.SkipWithError("every match ended before the opponent's first shot");
    std::vector<double> frames;
    frames.reserve(1 << 20);
    for (auto _ : state) {
        if (levelOver(*engine)) {
            state.PauseTiming();
            if (!freshMatch()) return state.SkipWithError("every match ended before the opponent's first shot");
            state.ResumeTiming();
        }
        const Clock::time_point begin = Clock::now();
        engine->runFrame();
        frames.push_back(seconds(Clock::now() - begin));
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
    state.counters["matches"] = static_cast<double>(seed - 1);
}
BENCHMARK(ArcadeFrame)->ArgNames({"level", "autoplay"})->Args({2, 0})->Args({9, 0})->Args({9, 1})->MinTime(2.0);

// Scene load, the search and the match until it is won, lost or out of time.
void NormalLevelUnderAutoplay(benchmark::State& state) {
    double gameSeconds = 0.0, frames = 0.0;
    uint32_t seed = 1;
    for (auto _ : state) {
        std::unique_ptr<gs::Engine> engine = arcade(seed++);
        const Clock::time_point begin = Clock::now();
        engine->start("arcade");
        while (!levelOver(*engine)) engine->runFrame();
        state.SetIterationTime(seconds(Clock::now() - begin));
        gameSeconds += engine->world().time().time;
        frames += static_cast<double>(engine->world().time().frameCount);
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(NormalLevelUnderAutoplay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The worst case of a level in game time: the search and the full 90 s clock, whatever happens meanwhile.
void NormalLevelFullClock(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        std::unique_ptr<gs::Engine> engine = arcade(seed++);
        const Clock::time_point begin = Clock::now();
        engine->start("arcade");
        engine->run(kSearchSeconds + 90.0, std::nullopt);
        state.SetIterationTime(seconds(Clock::now() - begin));
    }
}
BENCHMARK(NormalLevelFullClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
