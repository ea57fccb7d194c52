/*
 * Plays one fuzz case at a time against the engine and hands back the error lines it logged. A run
 * writes the case's files over a private copy of the assets, loads the scene, steps frames,
 * collects the errors and then puts the shipped texts back. Cases that leave engine startup alone
 * share one engine, so its state can carry from case to case, while the files do not.
 */
#include "fuzz/case_runner.h"

#include <fstream>

#include "app/game_setup.h"
#include "fuzz/cases.h"
#include "platform/core/log.h"
#include "platform/data/object_report.h"
#include "platform/data/template.h"

namespace gs::fuzz {

namespace {
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}
}  // namespace

CaseRunner::CaseRunner(const Corpus& corpus, std::filesystem::path scratch)
    : corpus_(corpus), scratch_(std::move(scratch)), assets_(scratch_ / "assets") {
    // Afresh: a case that ended the last runner in this folder left its files behind.
    std::filesystem::remove_all(assets_);
    // The copy below makes the assets folder itself but not a missing parent, so the scratch
    // folder has to exist first.
    std::filesystem::create_directories(scratch_);
    std::filesystem::copy(corpus.assets, assets_, std::filesystem::copy_options::recursive);
}

CaseRunner::~CaseRunner() {
    // The engine goes before the folder it reads from; left to member destruction, it would
    // outlive its assets.
    shared_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
}

std::unique_ptr<Engine> CaseRunner::makeEngine(const FuzzCase& c) const {
    EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    options.seed = 1;
    options.assetsRoot = assets_;
    // Level 0 sets no preference, which is why run() can give such a case the shared engine.
    if (c.levelNum) options.prefInts.emplace_back("levelNum", c.levelNum);
    if (c.target == Target::Script) options.inputScript = scratch_ / "input.jsonl";
    auto engine = std::make_unique<Engine>(std::move(options));
    setupGame(*engine, GameOptions{});
    return engine;
}

void CaseRunner::put(const FuzzCase& c) const {
    for (const CaseFile& f : c.files) writeFile(assets_ / f.path, f.text);
    if (c.target == Target::Script) writeFile(scratch_ / "input.jsonl", c.script);
}

void CaseRunner::restore(const FuzzCase& c) const {
    for (const CaseFile& f : c.files) {
        auto original = corpus_.text.find(f.path);
        // A path the corpus does not know, such as the stub scene, is a file the case added, so it
        // is deleted.
        if (original != corpus_.text.end())
            writeFile(assets_ / f.path, original->second);
        else
            std::filesystem::remove(assets_ / f.path);
    }
}

std::vector<std::string> CaseRunner::run(const FuzzCase& c) {
    put(c);
    std::unique_ptr<Engine> own;
    Engine* engine = nullptr;
    if (c.target == Target::Settings || c.target == Target::Script || c.levelNum) {
        own = makeEngine(c);
        engine = own.get();
    } else {
        if (!shared_) shared_ = makeEngine(c);
        engine = shared_.get();
        // The shared engine reads the case's templates afresh.
        engine->assets().cache<const TemplateAsset>().clear();
    }
    engine->start(c.scene);
    for (int i = 0; i < c.frames && !engine->quitRequested(); ++i) engine->runFrame();
    inspectText(engine->inspect());
    std::vector<std::string> errors;
    for (const Log::Line& line : engine->log().lines())
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    // Otherwise the next case on the shared engine would return these errors as its own.
    engine->log().clearLines();
    own.reset();
    restore(c);
    return errors;
}

}  // namespace gs::fuzz
