// The engine core: loading a scene of 500 objects from its text, beside
// nlohmann parsing the same text in the same run (bench_pairs.h); building a
// scene that places one template 200 times, beside the same objects written
// out in the scene; and one frame of 1,000 components that have nothing to do.
#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_pairs.h"
#include "platform/app/engine.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_loader.h"
#include "support/temp_folder.h"

namespace {

// A component with a few fields of common kinds and empty callbacks.
class BenchIdle : public gs::Behaviour {
public:
    float speed = 0;
    int count = 0;
    glm::vec3 offset{0.0f};
    gs::Ref<gs::GameObject> target;

    void update() override {}
    void fixedUpdate() override {}
    void lateUpdate() override {}

    template <class T>
    static void describe(T& t) {
        t.field("speed", &BenchIdle::speed);
        t.field("count", &BenchIdle::count);
        t.field("offset", &BenchIdle::offset);
        t.field("target", &BenchIdle::target);
    }
};
GS_COMPONENT(BenchIdle);

// An engine without services: the frame is the core's own work.
gs::EngineOptions bareOptions() {
    gs::EngineOptions options;
    options.headless = true;
    options.memoryPrefs = true;
    options.logToStderr = false;
    return options;
}

// 100 roots of 5 objects each (a root with two children with a child each),
// every object with two components, every root with an id the others refer to.
gs::Json sceneOf500() {
    gs::Json objects = gs::Json::array();
    auto node = [](const std::string& name, int i) {
        return gs::Json{{"name", name},
                        {"position", {i * 0.1, 1.0, 0.0}},
                        {"components",
                         {{{"type", "BenchIdle"}, {"speed", 1.5}, {"count", i}, {"offset", {1, 2, 3}}, {"target", "#r0"}},
                          {{"type", "BenchIdle"}, {"target", "#r" + std::to_string(i)}}}}};
    };
    for (int i = 0; i < 100; ++i) {
        gs::Json root = node("Root" + std::to_string(i), i);
        root["id"] = "r" + std::to_string(i);
        for (int c = 0; c < 2; ++c) {
            gs::Json child = node("Child" + std::to_string(c), i);
            child["children"] = gs::Json::array({node("Leaf", i)});
            root["children"].push_back(child);
        }
        objects.push_back(root);
    }
    return {{"version", 1}, {"objects", objects}};
}

// The floor of a scene load: the text parsed into a document, nothing built.
void BareParseOf500Objects(benchmark::State& state) {
    const std::string text = sceneOf500().dump();
    const bench_pairs::LoopTimer timer;
    for (auto _ : state) {
        gs::Json document = gs::Json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    bench_pairs::noteBare("load500", state, timer.secondsPerIteration(state));
}
BENCHMARK(BareParseOf500Objects)->Unit(benchmark::kMillisecond);

// As the game loads a scene file once it has its text: parsed within the
// data limits, brought up to date and built.
void LoadSceneOf500Objects(benchmark::State& state) {
    gs::Engine engine(bareOptions());
    const std::string text = sceneOf500().dump();
    double timed = 0.0;
    for (auto _ : state) {
        const double begin = bench_pairs::threadSeconds();
        const gs::LoadResult result = gs::buildScene(engine.world(), gs::parseDataText(text, "bench"), "bench");
        benchmark::DoNotOptimize(result.roots.data());
        timed += bench_pairs::threadSeconds() - begin;
        state.PauseTiming();
        if (!result.ok()) state.SkipWithError(result.errors.front().what());
        engine.world().unloadScene();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(500);
    bench_pairs::reportRatio(state, "load500", timed / static_cast<double>(state.iterations()));
}
BENCHMARK(LoadSceneOf500Objects)->Unit(benchmark::kMillisecond);

// A template of 5 objects like the roots above, whose references lead to its root.
gs::Json templateRoot(const std::string& id = "root") {
    auto node = [&](const std::string& name) {
        return gs::Json{{"name", name},
                        {"components",
                         {{{"type", "BenchIdle"}, {"speed", 1.5}, {"count", 2}, {"offset", {1, 2, 3}}, {"target", "#" + id}},
                          {{"type", "BenchIdle"}, {"target", "#" + id}}}}};
    };
    gs::Json root = node("Piece");
    root["id"] = id;
    for (int c = 0; c < 2; ++c) {
        gs::Json child = node("Child" + std::to_string(c));
        child["children"] = gs::Json::array({node("Leaf")});
        root["children"].push_back(child);
    }
    return root;
}

// 200 placings of the template, each with its own name and position; or,
// written out, the template's objects themselves with the same names and
// positions (and ids of their own, as they share the scene's).
gs::Json sceneOfPlacings(bool writtenOut) {
    gs::Json objects = gs::Json::array();
    for (int i = 0; i < 200; ++i) {
        gs::Json placing = writtenOut ? templateRoot("root" + std::to_string(i)) : gs::Json{{"template", "templates/piece.json"}};
        placing["name"] = "Piece" + std::to_string(i);
        placing["position"] = {i * 0.1, 1.0, 0.0};
        objects.push_back(placing);
    }
    return {{"version", 1}, {"objects", objects}};
}

// Builds a parsed scene again and again, as a scene is built once its text is
// parsed; the template file itself is read once, on the first build.
void buildRepeatedly(benchmark::State& state, const gs::Json& scene, const std::string& pair, bool bare) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "templates");
    std::ofstream(assets / "templates/piece.json") << gs::Json{{"version", 1}, {"root", templateRoot()}}.dump();
    gs::EngineOptions options = bareOptions();
    options.assetsRoot = assets.path();
    gs::Engine engine(options);
    double timed = 0.0;
    for (auto _ : state) {
        const double begin = bench_pairs::threadSeconds();
        const gs::LoadResult result = gs::buildScene(engine.world(), scene, "bench");
        benchmark::DoNotOptimize(result.roots.data());
        timed += bench_pairs::threadSeconds() - begin;
        if (!result.ok()) {
            state.SkipWithError(result.errors.front().what());
            return;
        }
        state.PauseTiming();
        engine.world().unloadScene();
        state.ResumeTiming();
    }
    const double perIteration = timed / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(1000);
    if (bare)
        bench_pairs::noteBare(pair, state, perIteration);
    else
        bench_pairs::reportRatio(state, pair, perIteration);
}

// The floor of placing a template: the same objects written out in the scene.
void BareWrittenOutTemplate200Times(benchmark::State& state) {
    buildRepeatedly(state, sceneOfPlacings(true), "place200", true);
}
BENCHMARK(BareWrittenOutTemplate200Times)->Unit(benchmark::kMillisecond);

void PlaceTemplate200Times(benchmark::State& state) { buildRepeatedly(state, sceneOfPlacings(false), "place200", false); }
BENCHMARK(PlaceTemplate200Times)->Unit(benchmark::kMillisecond);

void BM_FrameOfIdleComponents(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    gs::Engine engine(bareOptions());
    gs::World& world = engine.world();
    for (int i = 0; i < components; ++i) world.createObject("Idle")->addComponent<BenchIdle>();
    engine.runFrame();  // every component has started
    for (auto _ : state) engine.runFrame();
    state.counters["per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * components,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
