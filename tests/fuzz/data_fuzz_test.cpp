#include <gtest/gtest.h>

#include "fuzz/isolated_run.h"
#include "platform/data/assets.h"

namespace gs::fuzz {
namespace {

// Seeded mutations of the shipped data and of scripted input, each kind in
// worker processes: none may crash or hang. A failure names the reproducer
// folders; `tools/fuzz-data --replay FOLDER` plays one again.
struct Bounded {
    Target target;
    uint64_t cases;
};

// The sanitizer build plays each case several times slower: more workers keep
// the same cases within the same time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kWorkers = 4;
#else
constexpr int kWorkers = 2;
#endif

class DataFuzz : public ::testing::TestWithParam<Bounded> {};

TEST_P(DataFuzz, NoCaseCrashesOrHangs) {
    static const Corpus corpus = Corpus::read(defaultAssetsRoot());
    RunOptions options;
    options.seed = 1;
    options.count = GetParam().cases;
    options.target = GetParam().target;
    options.jobs = kWorkers;
    options.hangSeconds = 60;
    options.findings = GAPSHOT_FUZZ_FINDINGS;
    const RunSummary summary = runIsolated(corpus, options);
    EXPECT_EQ(summary.failure, "");
    EXPECT_EQ(summary.cases, options.count);
    for (const Finding& f : summary.findings)
        ADD_FAILURE() << (f.hang ? "hang" : "crash") << " at case " << f.index << ": " << f.mutations << "\n  reproducer "
                      << f.folder.string();
}

INSTANTIATE_TEST_SUITE_P(ShippedData, DataFuzz,
                         ::testing::Values(Bounded{Target::Scene, 800}, Bounded{Target::Template, 1200},
                                           Bounded{Target::Settings, 300}, Bounded{Target::Script, 700}),
                         [](const auto& info) { return std::string(targetName(info.param.target)); });

}  // namespace
}  // namespace gs::fuzz
