// fuzz_data: the longer fuzzing run for a person (tools/fuzz-data runs it).
// Plays seeded mutations of the shipped scenes, templates, settings and
// scripted input in worker processes and writes every crash and hang as a
// reproducer folder; --replay plays such a folder again in this process.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "fuzz/case_runner.h"
#include "fuzz/cases.h"
#include "fuzz/isolated_run.h"
#include "platform/data/assets.h"

using namespace gs::fuzz;

namespace {

// Plays the folders in order on one runner, so state in its shared engine can carry from one
// folder to the next. A crash ends this process too, and a case that hangs blocks it; logged
// errors do not affect the exit status.
int replay(const Corpus& corpus, const std::vector<std::string>& folders, bool withEarlier) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gapshot-replay-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so pattern names the real folder from here on.
    if (!mkdtemp(pattern.data())) return 2;
    CaseRunner runner(corpus, pattern);
    for (const std::string& folder : folders) {
        const Reproducer reproducer = readReproducer(folder);
        if (withEarlier) {
            std::cout << folder << ": first the " << reproducer.earlier.count << " cases its worker played before it\n" << std::flush;
            // Takes this runner through what the worker had played before the failure, for a case
            // that returns when played alone.
            for (const FuzzCase& e : makeEarlierCases(corpus, reproducer)) runner.run(e);
        }
        const FuzzCase& c = reproducer.failed;
        // Flushed before the case runs, so that a crash still leaves the folder and its mutations
        // in the output.
        std::cout << folder << ": " << targetName(c.target) << " case on " << c.scene << ": " << c.mutations << "\n" << std::flush;
        const std::vector<std::string> errors = runner.run(c);
        for (const std::string& e : errors) std::cout << "  " << e.substr(0, 300) << "\n";
        std::cout << folder << ": returned, " << errors.size() << " errors logged\n";
    }
    std::filesystem::remove_all(pattern);
    return 0;
}

// Each shipped file as a libFuzzer input: its kind and place in a first byte, then its text.
int writeLibFuzzerCorpus(const Corpus& corpus, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int n = 0;
    // The two high bits hold the kind and the other six the place: script 5 gives 3 * 64 + 5 =
    // 197. Places wrap at 64, so the file at 70 is written as 6.
    auto write = [&](Target target, size_t which, const std::string& text) {
        std::ofstream(folder / ("seed-" + std::to_string(n++)), std::ios::binary)
            << static_cast<char>(static_cast<int>(target) * 64 + static_cast<int>(which % 64)) << text;
    };
    for (size_t i = 0; i < corpus.scenes.size(); ++i) write(Target::Scene, i, corpus.text.at(corpus.scenes[i]));
    for (size_t i = 0; i < corpus.templates.size(); ++i) write(Target::Template, i, corpus.text.at(corpus.templates[i]));
    write(Target::Settings, 0, corpus.text.at("settings.json"));
    // makeCase repeats itself for the same arguments, so with the seed fixed at 1 these twenty
    // scripts come out the same on each export from the same corpus.
    for (uint64_t i = 0; i < 20; ++i) write(Target::Script, i, makeCase(corpus, 1, i, Target::Script).script);
    std::cout << "wrote " << n << " inputs to " << folder.string() << "\n";
    return 0;
}

}  // namespace

// Reads the options, loads the corpus and then does one of three jobs: replay, export or a fuzzing
// run. A run exits with 0 when it finds nothing and with 1 on a finding or a worker failure; an
// unknown target name gives 2.
int main(int argc, char** argv) {
    CLI::App cli{"Fuzzes the game's data loading and scripted input with seeded mutations of the shipped files"};
    RunOptions options;
    // Set before the options are bound: CLI11 writes to these variables only for options that are
    // given, so what stands here is the default.
    options.count = 100000;
    options.jobs = 4;
    options.findings = "fuzz-findings";
    std::string target;
    std::string assets = gs::defaultAssetsRoot().string();
    std::vector<std::string> replayFolders;
    std::string libFuzzerCorpus;
    cli.add_option("--cases", options.count, "cases to play (default 100000)");
    cli.add_option("--seed", options.seed, "seed of the mutations (default 1)");
    cli.add_option("--first", options.first, "index of the first case (default 0)");
    cli.add_option("--target", target, "only scene, template, settings or script cases");
    cli.add_option("--jobs", options.jobs, "worker processes at once (default 4)");
    cli.add_option("--hang-seconds", options.hangSeconds, "a case running longer is a hang (default 30)");
    cli.add_option("--findings", options.findings, "folder of the reproducers (default ./fuzz-findings)");
    cli.add_option("--assets", assets, "the assets folder to mutate");
    cli.add_option("--replay", replayFolders, "play reproducer folders again, in this process");
    bool withEarlier = false;
    cli.add_flag("--with-earlier", withEarlier, "with --replay: first play the cases the worker played before each one");
    cli.add_option("--libfuzzer-corpus", libFuzzerCorpus, "write the shipped files as libFuzzer seed inputs to this folder");
    CLI11_PARSE(cli, argc, argv);
    // Set before any engine exists; worker processes inherit the environment through fork, so they
    // need no window or sound device either.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const Corpus corpus = Corpus::read(assets);
    // Replay comes first: with it given, the export folder and the target are not looked at.
    if (!replayFolders.empty()) return replay(corpus, replayFolders, withEarlier);
    if (!libFuzzerCorpus.empty()) return writeLibFuzzerCorpus(corpus, libFuzzerCorpus);
    if (!target.empty()) {
        options.target = targetNamed(target);
        if (!options.target) {
            std::cerr << "--target: expected scene, template, settings or script\n";
            return 2;
        }
    }

    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    uint64_t reported = 0;
    options.progress = [&](uint64_t done) {
        // Speaks about every twentieth of the run: with 100000 cases the first report comes at
        // 5001 or later. The added 1 keeps runs under 20 cases from printing on each pass with
        // nothing new.
        if (done < reported + options.count / 20 + 1) return;
        reported = done;
        std::cerr << "fuzz-data: " << done << "/" << options.count << " cases, " << static_cast<int>(elapsed()) << " s\n";
    };
    const RunSummary summary = runIsolated(corpus, options);
    int crashes = 0;
    int hangs = 0;
    for (const Finding& f : summary.findings) {
        (f.hang ? hangs : crashes)++;
        std::cout << (f.hang ? "hang" : "crash") << " at case " << f.index << (f.alone ? "" : " (not alone: only after earlier cases; --replay it --with-earlier)")
                  << ": " << f.mutations << "\n  reproducer: " << f.folder.string() << "\n";
    }
    std::cout << "fuzz-data: seed " << options.seed << ", " << summary.cases << " cases played, " << crashes << " crashes, " << hangs
              << " hangs, " << static_cast<int>(elapsed()) << " s with " << options.jobs << " workers\n";
    if (!summary.failure.empty()) std::cout << "fuzz-data: " << summary.failure << "\n";
    return summary.findings.empty() && summary.failure.empty() ? 0 : 1;
}
