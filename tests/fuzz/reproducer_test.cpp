#include <gtest/gtest.h>

#include "fuzz/cases.h"
#include "fuzz/isolated_run.h"
#include "platform/data/assets.h"

namespace gs::fuzz {
namespace {

// Some findings come only after the cases their worker played before them in
// the same engine: the reproducer names those cases, and reading it makes the
// very same cases again, with the run's target.
TEST(Reproducer, NamesTheCasesItsWorkerPlayedBeforeIt) {
    const Corpus corpus = Corpus::read(defaultAssetsRoot());
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "gapshot-reproducer-test";
    std::filesystem::remove_all(folder);
    const FuzzCase failed = makeCase(corpus, 3, 22, Target::Template);
    writeReproducer(folder, failed, 3, 22, EarlierCases{10, 4, 3, Target::Template}, "/nonexistent");

    EXPECT_EQ(readReproducer(folder).failed.mutations, failed.mutations);
    const std::vector<FuzzCase> earlier = makeEarlierCases(corpus, readReproducer(folder));
    ASSERT_EQ(earlier.size(), 3u);
    for (size_t k = 0; k < earlier.size(); ++k) {
        const FuzzCase expected = makeCase(corpus, 3, 10 + 4 * k, Target::Template);
        EXPECT_EQ(earlier[k].target, Target::Template) << k;
        EXPECT_EQ(earlier[k].mutations, expected.mutations) << k;
        ASSERT_EQ(earlier[k].files.size(), expected.files.size()) << k;
        EXPECT_EQ(earlier[k].files[0].text, expected.files[0].text) << k;
    }

    // A worker's first case has nothing before it.
    writeReproducer(folder, failed, 3, 22, EarlierCases{22, 4, 0, std::nullopt}, "/nonexistent");
    EXPECT_TRUE(makeEarlierCases(corpus, readReproducer(folder)).empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gs::fuzz
