// The libFuzzer target (GAPSHOT_LIBFUZZER=ON): libFuzzer's own mutations,
// guided by the engine's comparisons (value profile), fed to the same case runner
// as the seeded harness. An input's first byte says what it replaces (the
// kind times 64 plus which file of that kind); the rest is the file's text, or
// the input script. `fuzz_data --libfuzzer-corpus DIR` writes the shipped
// files in this form as seed inputs.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/case_runner.h"
#include "fuzz/cases.h"
#include "platform/data/assets.h"

namespace {

using namespace gs::fuzz;

struct Harness {
    Corpus corpus = Corpus::read(gs::defaultAssetsRoot());
    std::string scratch = makeScratch();
    CaseRunner runner{corpus, scratch};

    static std::string makeScratch() {
        std::string pattern = "/tmp/gapshot-libfuzzer-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
};

FuzzCase caseOf(const Corpus& corpus, const uint8_t* data, size_t size) {
    FuzzCase c;
    const auto kind = static_cast<Target>(data[0] / 64 % 4);
    const size_t which = data[0] % 64;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    c.target = kind;
    c.scene = corpus.scenes[which % corpus.scenes.size()];
    c.frames = 10;
    switch (kind) {
        case Target::Scene: c.files.push_back({c.scene, text}); break;
        case Target::Template: {
            const std::string& path = corpus.templates[which % corpus.templates.size()];
            c.files.push_back({path, text});
            c.scene = kStubScene;
            c.files.push_back({kStubScene, R"({"version":1,"objects":[{"template":")" + path + R"("}]})"});
            break;
        }
        case Target::Settings: c.files.push_back({"settings.json", text}); break;
        case Target::Script:
            c.script = text;
            c.frames = 100;
            break;
    }
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static Harness harness;
    harness.runner.run(caseOf(harness.corpus, data, size));
    return 0;
}
