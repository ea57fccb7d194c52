#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/corpus.h"
#include "fuzz/fuzz_case.h"
#include "platform/app/engine.h"

namespace gs::fuzz {

// Plays cases in a headless game of the real components, over a copy of
// the assets folder in `scratch` (made afresh here) that each case's files
// replace for as long as it runs. One engine serves the scene and template
// cases in a row; settings, scripts and level choices are read when an
// engine starts, so those cases get one of their own.
class CaseRunner {
public:
    CaseRunner(const Corpus& corpus, std::filesystem::path scratch);
    ~CaseRunner();

    // Loads the case's scene and runs its frames, and returns the errors the
    // game logged. Whatever the data, this returns: a crash or a hang here is
    // what the harness looks for.
    std::vector<std::string> run(const FuzzCase& c);

private:
    std::unique_ptr<Engine> makeEngine(const FuzzCase& c) const;
    void put(const FuzzCase& c) const;
    void restore(const FuzzCase& c) const;

    const Corpus& corpus_;
    std::filesystem::path scratch_;
    std::filesystem::path assets_;
    std::unique_ptr<Engine> shared_;
};

}  // namespace gs::fuzz
