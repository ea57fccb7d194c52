#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/corpus.h"
#include "fuzz/fuzz_case.h"

namespace gs::fuzz {

struct RunOptions {
    uint64_t seed = 1;
    uint64_t first = 0;   // the first case index
    uint64_t count = 1000;
    std::optional<Target> target;  // every kind when unset
    int jobs = 1;                  // worker processes at once
    double hangSeconds = 30;       // a case that takes longer is a hang
    std::filesystem::path findings;  // where reproducers go
    std::function<void(uint64_t done)> progress;  // called now and then from the main process
};

struct Finding {
    bool hang = false;
    uint64_t index = 0;
    bool alone = false;  // it happened again in a process of its own
    std::string mutations;
    std::filesystem::path folder;  // the reproducer
};

struct RunSummary {
    uint64_t cases = 0;  // cases played to their end
    std::vector<Finding> findings;
    std::string failure;  // a worker that could not start at all
};

// Plays the cases in worker processes, so a crash or a hang ends only its
// worker: each is written as a reproducer folder, tried once more alone, and
// the run goes on with the next case.
RunSummary runIsolated(const Corpus& corpus, const RunOptions& options);

enum class Outcome { Returned, Crashed, Hung };
// One case (a reproducer or a libFuzzer input) in a worker process of its own.
Outcome runAlone(const Corpus& corpus, const FuzzCase& c, double hangSeconds, const std::filesystem::path& stderrFile);

// The cases a worker played before the one that failed, in its one engine:
// `count` indices from `first`, `every` apart, generated as the run did.
struct EarlierCases {
    uint64_t first = 0;
    uint64_t every = 1;
    uint64_t count = 0;
    std::optional<Target> target;  // the run's --target
};

// A reproducer folder: case.json (what and how, and the earlier cases),
// files/ (the replaced asset files), input.jsonl (a script), stderr.txt (the
// worker's last output).
void writeReproducer(const std::filesystem::path& folder, const FuzzCase& c, uint64_t seed, uint64_t index,
                     const EarlierCases& earlier, const std::filesystem::path& stderrFile);
struct Reproducer {
    FuzzCase failed;
    uint64_t seed = 1;
    EarlierCases earlier;
};
Reproducer readReproducer(const std::filesystem::path& folder);
// The earlier cases as cases again (from the same shipped files).
std::vector<FuzzCase> makeEarlierCases(const Corpus& corpus, const Reproducer& reproducer);

}  // namespace gs::fuzz
