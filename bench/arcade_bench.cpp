// The arcade scene, headless and without drawing: one frame of a running
// normal match (every component, physics, the opponent and the built-in
// player), and a whole normal level under autoplay from scene load to its end,
// each beside its floor in the same run (bench_pairs.h): the same frames
// replayed without the built-in player, and bare Box2D stepping the level's bodies.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <fmt/format.h>

#include "app/game_setup.h"
#include "bare_box2d.h"
#include "bench_pairs.h"
#include "match/manager.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_raycast.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstNormalLevel = 2;  // 90 s after an 8 s opponent search
constexpr double kSearchSeconds = 8.0;
constexpr double kLongestGameDelay = 3.0;

// The arcade at a level, with or without the built-in player, optionally
// recording its input or replaying a recording.
struct ArcadeRun {
    bool autoplay = true;
    std::optional<std::filesystem::path> record, replay;
};

std::unique_ptr<gs::Engine> arcade(uint32_t seed, int levelNum = kFirstNormalLevel, const ArcadeRun& run = {}) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = seed;
    options.prefInts = {{"levelNum", levelNum}};
    options.recordFile = run.record;
    options.inputScript = run.replay;
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{.autoplay = run.autoplay});
    return engine;
}

bool levelOver(gs::Engine& engine) {
    const Manager* manager = Manager::instance(engine.world());
    return !manager || manager->gameOver || manager->timeOver;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// How the near side of a timed match is played.
enum class NearSide { idle, builtInPlayer, replayed };

// The built-in player's input of the match of this seed and level, recorded
// once per process: a replay plays the same match with the same presses,
// drags and shots, without the player deciding them.
class Recordings {
public:
    Recordings() : folder_(std::filesystem::temp_directory_path() / fmt::format("arcade_bench_{}", getpid())) {
        std::filesystem::create_directories(folder_);
    }
    ~Recordings() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Recordings(const Recordings&) = delete;
    Recordings& operator=(const Recordings&) = delete;
    std::filesystem::path file(uint32_t seed, int levelNum) const { return folder_ / fmt::format("{}_{}.jsonl", levelNum, seed); }

private:
    std::filesystem::path folder_;
};

std::filesystem::path recordedMatch(uint32_t seed, int levelNum) {
    static const Recordings recordings;
    const std::filesystem::path file = recordings.file(seed, levelNum);
    if (!std::filesystem::exists(file)) {
        ArcadeRun recording;
        recording.record = file;
        std::unique_ptr<gs::Engine> engine = arcade(seed, levelNum, recording);
        engine->start("arcade");
        while (!levelOver(*engine) && engine->world().time().time < kSearchSeconds + 90.0 + kLongestGameDelay) engine->runFrame();
    }
    return file;
}

// The times of the timed frames: each whole frame and, with Box2D timed,
// Box2D's own part of each (0 in a frame without a physics step), the rest
// of it, and the whole of each frame that stepped the physics. Headless
// frames are 1/60 s and physics steps 1/50 s, so one frame in six has no step.
struct FrameTimes {
    std::vector<double> whole, box2d, rest, stepped;
};

double takeBox2dSeconds(gs::Engine& engine) {
    gs::PhysicsSystem& physics = *engine.system<gs::PhysicsSystem>();
    return physics.scene(gs::PhysicsSpace::Table).takeBox2dSeconds() + physics.scene(gs::PhysicsSpace::Screen).takeBox2dSeconds();
}

// A match in play, timed from the opponent's first shot: the clock runs and
// the opponent shoots, and the near side as the mode says. When a match ends
// a new one is set up outside the timing, so every timed frame is a playing
// one. Returns the frame times, each list sorted, or nothing when no match got that far.
std::optional<FrameTimes> playedFrames(benchmark::State& state, int levelNum, NearSide near, bool timeBox2d = false) {
    std::unique_ptr<gs::Engine> engine;
    uint32_t seed = 1;
    const auto freshMatch = [&] {
        for (int attempt = 0; attempt < 10; ++attempt, ++seed) {
            engine.reset();
            ArcadeRun run;
            run.autoplay = near == NearSide::builtInPlayer;
            if (near == NearSide::replayed) run.replay = recordedMatch(seed, levelNum);
            engine = arcade(seed, levelNum, run);
            gs::PhysicsSystem& physics = *engine->system<gs::PhysicsSystem>();
            for (const gs::PhysicsSpace space : {gs::PhysicsSpace::Table, gs::PhysicsSpace::Screen})
                physics.scene(space).timeBox2dSteps(timeBox2d);
            engine->start("arcade");
            engine->run(kSearchSeconds + kLongestGameDelay + 0.5, std::nullopt);
            takeBox2dSeconds(*engine);
            if (!levelOver(*engine)) {
                ++seed;
                return true;
            }
        }
        return false;
    };
    if (!freshMatch()) return std::nullopt;
    FrameTimes frames;
    frames.whole.reserve(1 << 20);
    if (timeBox2d) {
        frames.box2d.reserve(1 << 20);
        frames.rest.reserve(1 << 20);
        frames.stepped.reserve(1 << 20);
    }
    for (auto _ : state) {
        if (levelOver(*engine)) {
            state.PauseTiming();
            if (!freshMatch()) return std::nullopt;
            state.ResumeTiming();
        }
        const Clock::time_point begin = Clock::now();
        engine->runFrame();
        frames.whole.push_back(seconds(Clock::now() - begin));
        if (timeBox2d) {
            frames.box2d.push_back(takeBox2dSeconds(*engine));
            frames.rest.push_back(frames.whole.back() - frames.box2d.back());
            if (frames.box2d.back() > 0.0) frames.stepped.push_back(frames.whole.back());
        }
    }
    for (std::vector<double>* times : {&frames.whole, &frames.box2d, &frames.rest, &frames.stepped}) std::sort(times->begin(), times->end());
    state.counters["matches"] = static_cast<double>(seed - 1);
    return frames;
}

// The median of sorted frame times, noted with the 99th percentile as
// counters, their names after the prefix.
double countFrameTimes(benchmark::State& state, const std::vector<double>& sorted, const std::string& prefix = "") {
    const double median = sorted[sorted.size() / 2];
    const double p99 = sorted[sorted.size() * 99 / 100];
    state.counters[prefix + "median_us"] = median * 1e6;
    state.counters[prefix + "p99_us"] = p99 * 1e6;
    state.counters[prefix + "p99_ratio"] = p99 / median;
    return median;
}

// Box2D's own p99 over its median in the frames of each level, from the last run that timed it.
std::map<int, double>& box2dSpreads() {
    static std::map<int, double> spreads;
    return spreads;
}

// The first argument is the level: 2 is the first normal level, 9 the busiest
// (ten pucks, four bumpers, the quickest opponent). The frame with the
// built-in player reports "ratio" over the same frame without it:
// BareReplayedArcadeFrame, the same matches with the same shots, so the
// ratio is what the player's decisions and record cost. "idle_ratio" is over
// the table whose near side never shoots, which also counts the physics of
// the player's shots. "p99_ratio" is the 99th percentile over the median,
// beside "box2d_p99_ratio", Box2D's own in the same frames (BareBox2DInArcadeFrame).
void ArcadeFrame(benchmark::State& state) {
    const int levelNum = static_cast<int>(state.range(0));
    const bool autoplay = state.range(1) != 0;
    const std::optional<FrameTimes> frames = playedFrames(state, levelNum, autoplay ? NearSide::builtInPlayer : NearSide::idle);
    if (!frames) return state.SkipWithError("every match ended before the opponent's first shot");
    const double median = countFrameTimes(state, frames->whole);
    if (const auto box2d = box2dSpreads().find(levelNum); autoplay && box2d != box2dSpreads().end())
        state.counters["box2d_p99_ratio"] = box2d->second;
    const std::string idle = "idle" + std::to_string(levelNum);
    if (!autoplay) return bench_pairs::noteBare(idle, state, median);
    bench_pairs::reportRatio(state, "replayed" + std::to_string(levelNum), median);
    const double idleMedian = bench_pairs::bareMedian(idle).value_or(0.0);
    if (idleMedian > 0.0) state.counters["idle_ratio"] = median / idleMedian;
}

// The floor of the frame with the built-in player: the same matches, their
// recorded input replayed without the player, so the table, the shots and
// the game's answers to them are the same.
void BareReplayedArcadeFrame(benchmark::State& state) {
    const int levelNum = static_cast<int>(state.range(0));
    const std::optional<FrameTimes> frames = playedFrames(state, levelNum, NearSide::replayed);
    if (!frames) return state.SkipWithError("every match ended before the opponent's first shot");
    bench_pairs::noteBare("replayed" + std::to_string(levelNum), state, countFrameTimes(state, frames->whole));
}

// Box2D's own share of the frame with the built-in player: the same matches,
// with each frame's Box2D steps timed. Its median_us, p99_us and p99_ratio
// are Box2D's, the spread that the physics alone brings to the frame; the
// "rest_" counters are the rest of each frame, the engine's and the game's
// part, and the "stepped_" ones the whole frames that stepped the physics.
void BareBox2DInArcadeFrame(benchmark::State& state) {
    const int levelNum = static_cast<int>(state.range(0));
    const std::optional<FrameTimes> frames = playedFrames(state, levelNum, NearSide::builtInPlayer, true);
    if (!frames) return state.SkipWithError("every match ended before the opponent's first shot");
    countFrameTimes(state, frames->box2d);
    countFrameTimes(state, frames->rest, "rest_");
    if (!frames->stepped.empty()) countFrameTimes(state, frames->stepped, "stepped_");  // a first trial may time one frame
    box2dSpreads()[levelNum] = state.counters["p99_ratio"];
}
BENCHMARK(ArcadeFrame)->ArgNames({"level", "autoplay"})->Args({2, 0})->Args({9, 0})->MinTime(2.0);
BENCHMARK(BareReplayedArcadeFrame)->ArgNames({"level"})->Arg(9)->MinTime(2.0);
BENCHMARK(BareBox2DInArcadeFrame)->ArgNames({"level"})->Arg(9)->MinTime(2.0);
BENCHMARK(ArcadeFrame)->ArgNames({"level", "autoplay"})->Args({9, 1})->MinTime(2.0);

// The UI's share of a press on the table, the busiest level in play: the
// search for a UI object under a point on the near half, which finds none.
void ArcadePressUiRaycast(benchmark::State& state) {
    std::unique_ptr<gs::Engine> engine = arcade(1, 9);
    engine->start("arcade");
    engine->run(kSearchSeconds + kLongestGameDelay + 0.5, std::nullopt);
    const glm::vec2 nearHalf(360.0f, 1000.0f);
    for (auto _ : state) benchmark::DoNotOptimize(gs::raycastUi(engine->world(), nearHalf));
    state.counters["found"] = gs::raycastUi(engine->world(), nearHalf) != nullptr;
}
BENCHMARK(ArcadePressUiRaycast);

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

constexpr double kFullClockSeconds = kSearchSeconds + 90.0;
constexpr float kStep = 0.02f;
constexpr int kShotEvery = 80;  // steps: about as often as the two sides shoot

// The floor of the whole clock: bare Box2D stepping a copy of the level's
// table as it stands once the level is laid out after the search, as many
// steps as the clock has, one puck in turn sent towards the other half as
// often as the game's sides shoot.
void BareFullClock(benchmark::State& state) {
    std::unique_ptr<gs::Engine> engine = arcade(1);
    engine->start("arcade");
    engine->run(kSearchSeconds + kLongestGameDelay + 0.5, std::nullopt);
    const b2World& source = engine->system<gs::PhysicsSystem>()->scene(gs::PhysicsSpace::Table).world();
    const int steps = static_cast<int>(kFullClockSeconds / kStep + 0.5);
    double total = 0.0;
    for (auto _ : state) {
        b2World world(source.GetGravity());
        const std::vector<b2Body*> pucks = bare_box2d::copyBodies(source, world);
        const double begin = bench_pairs::threadSeconds();
        for (int step = 0; step < steps; ++step) {
            if (step % kShotEvery == 0 && !pucks.empty()) {
                b2Body& puck = *pucks[static_cast<size_t>(step / kShotEvery) % pucks.size()];
                puck.SetLinearVelocity({0.0f, puck.GetPosition().y < 0.0f ? 12.0f : -12.0f});
            }
            world.Step(kStep, 8, 3);
        }
        const double elapsed = bench_pairs::threadSeconds() - begin;
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    state.counters["steps"] = steps;
    state.counters["bodies"] = static_cast<double>(source.GetBodyCount());
    bench_pairs::noteBare("fullClock", state, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BareFullClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The worst case of a level in game time: the search and the full 90 s clock, whatever happens meanwhile.
void NormalLevelFullClock(benchmark::State& state) {
    uint32_t seed = 1;
    double total = 0.0;
    for (auto _ : state) {
        std::unique_ptr<gs::Engine> engine = arcade(seed++);
        const double begin = bench_pairs::threadSeconds();
        engine->start("arcade");
        engine->run(kFullClockSeconds, std::nullopt);
        const double elapsed = bench_pairs::threadSeconds() - begin;
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    bench_pairs::reportRatio(state, "fullClock", total / static_cast<double>(state.iterations()));
}
BENCHMARK(NormalLevelFullClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
