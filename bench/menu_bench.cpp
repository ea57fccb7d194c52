// The main menu, headless and without drawing: loading its scene (every
// panel, popup and the 18 puck buttons), and one frame with the chest
// counting down, the puck scroller snapping between pages and the side menu
// sliding in and out.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "menu/menu_manager.h"
#include "menu/shop/puck_manager.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<gs::Engine> headlessGame() {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{});
    return engine;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void MenuSceneLoad(benchmark::State& state) {
    auto engine = headlessGame();
    engine->start("menu");  // the first load reads the files; later ones find them cached, as a return to the menu does
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        const bool ok = engine->scenes().loadNow("menu").ok();
        state.SetIterationTime(seconds(Clock::now() - begin));
        if (!ok) return state.SkipWithError("the menu scene has data errors");
    }
    state.counters["objects"] = static_cast<double>(engine->world().objectCount());
    state.counters["pucks"] = MenuManager::instance(engine->world()) ? static_cast<double>(MenuManager::instance(engine->world())->allPucks.size()) : 0.0;
}
BENCHMARK(MenuSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void MenuFrame(benchmark::State& state) {
    auto engine = headlessGame();
    engine->start("menu");
    MenuManager* menu = MenuManager::instance(engine->world());
    if (!menu || !menu->characterPanel) return state.SkipWithError("the menu has no item selection screen");
    menu->characterPanel->setActive(true);
    engine->runFrame();
    PuckManager* pucks = engine->world().findObjectOfType<PuckManager>();
    ScrollSnapRect* scroller = pucks ? pucks->scroller.get() : nullptr;
    if (!scroller) return state.SkipWithError("the puck panel has no scroller");
    std::vector<double> frames;
    frames.reserve(1 << 20);
    long frame = 0;
    for (auto _ : state) {
        // Keep the scroller snapping and the side menu sliding.
        if (!scroller->_lerp) scroller->_currentPage == 2 ? scroller->LerpToPage(0) : scroller->NextScreen();
        if (++frame % 20 == 0) menu->onClickForward();
        const Clock::time_point begin = Clock::now();
        engine->runFrame();
        frames.push_back(seconds(Clock::now() - begin));
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["p99_us"] = frames[frames.size() * 99 / 100] * 1e6;
}
BENCHMARK(MenuFrame)->MinTime(2.0);

}  // namespace
