// What the adverts cost a drawn frame, headless on the software renderer:
// the menu with and without the banner, and an arcade match bare and under
// a full-screen advert (an interstitial, a rewarded video).
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "common/pref_keys.h"
#include "flow/ads/ads_manager.h"
#include "platform/ads/ads_system.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

// A later run (the consent answered) that has gone from the start scene to the menu.
std::unique_ptr<gs::Engine> gameAtMenu(gs::AdFill fill = gs::AdFill::Ready) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.prefInts = {{PrefKey::isConsentYes, 1}, {PrefKey::levelNum, 2}};
    options.adFill = fill;
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{});
    engine->start("start");
    engine->run(3.5, std::nullopt);
    return engine;
}

// Runs and draws frames, reporting the median and the 99th percentile.
void drawnFrames(benchmark::State& state, gs::Engine& engine) {
    std::vector<double> frames;
    frames.reserve(1 << 16);
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        engine.runFrame();
        benchmark::DoNotOptimize(engine.drawFrame());
        frames.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
}

void MenuFrameDrawn(benchmark::State& state) {
    auto engine = gameAtMenu();
    AdsManager* ads = AdsManager::Instance(engine->world());
    if (!ads) return state.SkipWithError("no advertising manager reached the menu");
    const bool banner = state.range(0) != 0;
    if (!banner) ads->HideBanner();
    engine->runFrame();
    if (engine->system<gs::AdsSystem>()->simulation().bannerShown() != banner) return state.SkipWithError("banner not as asked");
    drawnFrames(state, *engine);
}
BENCHMARK(MenuFrameDrawn)->ArgName("banner")->Arg(0)->Arg(1)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

enum class Cover { None, Interstitial, Rewarded };

void ArcadeFrameDrawn(benchmark::State& state) {
    const auto cover = static_cast<Cover>(state.range(0));
    // The bare match has no adverts at all, not even when it ends.
    auto engine = gameAtMenu(cover == Cover::None ? gs::AdFill::None : gs::AdFill::Ready);
    engine->scenes().load("arcade");
    engine->run(engine->world().time().time + 1.0, std::nullopt);
    gs::AdService& service = engine->system<gs::AdsSystem>()->service();
    service.hideBanner();
    if (cover == Cover::Interstitial) service.showInterstitial();
    if (cover == Cover::Rewarded) service.showRewardedVideo();
    engine->runFrame();
    if (engine->system<gs::AdsSystem>()->coversScreen() != (cover != Cover::None)) return state.SkipWithError("no advert shows");
    drawnFrames(state, *engine);
}
BENCHMARK(ArcadeFrameDrawn)->ArgName("advert")->Arg(0)->Arg(1)->Arg(2)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
