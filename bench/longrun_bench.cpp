// Long runs and long inputs: loading a scripted input of many lines written
// in falling time order (the worst order for keeping it sorted), and a log
// line once the log's window of recent lines is full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/app/script_input.h"
#include "platform/core/log.h"

namespace {

void BM_LoadScriptInFallingTimeOrder(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("gapshot-bench-script-" + std::to_string(getpid()));
    const long lines = state.range(0);
    {
        std::ofstream out(file);
        for (long i = lines; i > 0; --i) out << "{\"t\":" << i * 0.01 << ",\"key\":\"space\",\"down\":true}\n";
    }
    gs::Log log;
    for (auto _ : state) {
        gs::ScriptInput script;
        script.load(file, log);
        benchmark::DoNotOptimize(script.empty());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_LoadScriptInFallingTimeOrder)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each line now also lets the oldest one go.
void BM_LogLineIntoAFullWindow(benchmark::State& state) {
    gs::Log log;
    for (size_t i = 0; i < gs::Log::kKeptLines; ++i) log.info("SCENE: loaded arcade (scenes/arcade.json) {}", i);
    for (auto _ : state) log.info("MATCH: first player 'Player 1'");
    state.counters["dropped"] = static_cast<double>(log.droppedLines());
}
BENCHMARK(BM_LogLineIntoAFullWindow)->Unit(benchmark::kNanosecond);

}  // namespace
