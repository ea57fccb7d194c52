#pragma once
// Pairs of benchmarks measured in one run: the engine's work and the bare
// floor it is compared with (bare Box2D, bare parsing, the frame without the
// built-in player). The bare side is registered first, so it runs first, and
// notes its time per iteration; the engine's side then reports its own time
// over the median of the bare side's runs as the counter "ratio" (and that
// median as "bare_us"). Google Benchmark first tries a side with fewer
// iterations to find how many fill its time; only the runs with the most
// iterations (the measured ones, one per repetition) count. Times are the
// CPU time of the running thread, which other programs on a shared machine
// disturb far less than the wall clock.
#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench_pairs {

struct BareRuns {
    benchmark::IterationCount iterations = 0;
    std::vector<double> seconds;  // per iteration, one for each measured run
};

inline std::map<std::string, BareRuns>& bareRuns() {
    static std::map<std::string, BareRuns> runs;
    return runs;
}

inline void noteBare(const std::string& pair, const benchmark::State& state, double secondsPerIteration) {
    BareRuns& runs = bareRuns()[pair];
    if (state.iterations() < runs.iterations) return;
    if (state.iterations() > runs.iterations) runs = {state.iterations(), {}};
    runs.seconds.push_back(secondsPerIteration);
}

// The median of the bare side's measured runs; nothing when it did not run (filtered out).
inline std::optional<double> bareMedian(const std::string& pair) {
    const auto it = bareRuns().find(pair);
    if (it == bareRuns().end() || it->second.seconds.empty()) return std::nullopt;
    std::vector<double> runs = it->second.seconds;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Nothing is reported when the bare side did not run.
inline void reportRatio(benchmark::State& state, const std::string& pair, double secondsPerIteration) {
    const std::optional<double> bare = bareMedian(pair);
    if (!bare) return;
    state.counters["bare_us"] = *bare * 1e6;
    state.counters["ratio"] = secondsPerIteration / *bare;
}

// The CPU time this thread has used so far.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The thread's CPU time over a timed loop without pauses, per iteration.
class LoopTimer {
public:
    double secondsPerIteration(const benchmark::State& state) const {
        return (threadSeconds() - begin_) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    }

private:
    double begin_ = threadSeconds();
};

}  // namespace bench_pairs
