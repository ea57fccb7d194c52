// Measurements in the page (tools/web/bench), as window.gapshot.bench.
#include <emscripten/emscripten.h>

#include <memory>

#include "app/game_setup.h"
#include "app/web/page_game.h"
#include "match/manager.h"

namespace {
constexpr double kSearchSeconds = 8.0;  // the opponent search before a normal level's clock runs
constexpr double kLongestGameDelay = 3.0;
}  // namespace

extern "C" {

// One headless arcade frame of a running match, as the native arcade_bench
// measures it (ArcadeFrame): microseconds a frame over `frames` frames of
// level `levelNum`, seed `seed`, with the built-in player when `autoplay`;
// -1 when the match ended before they were played.
EMSCRIPTEN_KEEPALIVE double gapshot_bench_arcade_frame(int levelNum, int autoplay, int seed, int frames) {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = static_cast<uint32_t>(seed);
    options.prefInts = {{"levelNum", levelNum}};
    auto engine = std::make_unique<gs::Engine>(options);
    setupGame(*engine, GameOptions{.autoplay = autoplay != 0});
    engine->start("arcade");
    engine->run(kSearchSeconds + kLongestGameDelay + 0.5, std::nullopt);
    const double started = emscripten_get_now();
    for (int i = 0; i < frames; ++i) engine->runFrame();
    const double microseconds = (emscripten_get_now() - started) * 1000.0 / frames;
    const Manager* manager = Manager::instance(engine->world());
    return !manager || manager->gameOver || manager->timeOver ? -1.0 : microseconds;
}

// The built-in players take over the page's game for `matches` arcade matches in a row.
EMSCRIPTEN_KEEPALIVE void gapshot_bench_autoplay(int matches) {
    if (gs::Engine* engine = pageEngine()) addAutoplayers(*engine, GameOptions{}.model, matches);
}
}
