// Measurements in the page (tools/web/bench), as window.gapshot.bench.
#include <emscripten/emscripten.h>

#include <memory>

#include "app/game_setup.h"
#include "app/web/page_game.h"
#include "match/manager.h"

namespace {
constexpr double kSearchSeconds = 8.0;  // the opponent search before a normal level's clock runs
constexpr double kLongestGameDelay = 3.0;
constexpr int kMostMatches = 200;  // matches a measurement may start before it gives up

bool levelOver(gs::Engine& engine) {
    const Manager* manager = Manager::instance(engine.world());
    return !manager || manager->gameOver || manager->timeOver;
}

// An arcade match of level `levelNum` and seed `seed`, past the opponent search and its first delay.
std::unique_ptr<gs::Engine> arcadeMatch(int levelNum, bool autoplay, int seed) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = static_cast<uint32_t>(seed);
    options.prefInts = {{"levelNum", levelNum}};
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{.autoplay = autoplay});
    engine->start("arcade");
    engine->run(kSearchSeconds + kLongestGameDelay + 0.5, std::nullopt);
    return engine;
}
}  // namespace

extern "C" {

// Headless arcade frames of running matches, as the native arcade_bench
// measures them (ArcadeFrame): microseconds a frame over `frames` frames of
// level `levelNum`, with the built-in player when `autoplay`. A match that
// ends gives way to the next seed's, untimed, from `seed` on; -1 when
// kMostMatches matches ended before they were played.
EMSCRIPTEN_KEEPALIVE double gapshot_bench_arcade_frame(int levelNum, int autoplay, int seed, int frames) {
    std::unique_ptr<gs::Engine> engine;
    double milliseconds = 0.0;
    int timed = 0;
    for (int matches = 0; timed < frames;) {
        if (!engine || levelOver(*engine)) {
            if (++matches > kMostMatches) return -1.0;
            engine = arcadeMatch(levelNum, autoplay != 0, seed++);
            continue;
        }
        // A run of frames is timed whole: the page's clock is too coarse for one frame.
        const double started = emscripten_get_now();
        int run = 0;
        for (; timed + run < frames && !levelOver(*engine); ++run) engine->runFrame();
        milliseconds += emscripten_get_now() - started;
        timed += run;
    }
    return milliseconds * 1000.0 / timed;
}

// The built-in players take over the page's game for `matches` arcade matches in a row.
EMSCRIPTEN_KEEPALIVE void gapshot_bench_autoplay(int matches) {
    if (gs::Engine* engine = pageEngine()) addAutoplayers(*engine, GameOptions{}.model, matches);
}
}
