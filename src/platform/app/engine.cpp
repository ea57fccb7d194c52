#include "platform/app/engine.h"

#include <chrono>

#include "platform/app/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/assets.h"
#include "platform/data/object_report.h"
#include "platform/data/scene_loader.h"

namespace gs {

namespace {
Engine* gEngine = nullptr;
constexpr int kMostPhysicsStepsPerFrame = 8;

std::unique_ptr<PrefStore> openPrefs(const EngineOptions& options) {
    if (options.memoryPrefs) return PrefStore::inMemory();
    const std::filesystem::path file = options.prefsFile.value_or(PrefStore::defaultLocation());
    auto store = PrefStore::openFile(file);
    if (!store->file().empty()) log::setFile(store->file().parent_path() / "gapshot.log");
    return store;
}
}  // namespace

Engine* currentEngine() { return gEngine; }

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    gEngine = this;
    log::init(options_.logToStderr);
    random().seed(options_.seed);
    prefs_ = openPrefs(options_);
    setCurrentPrefs(prefs_.get());
    for (const auto& [key, value] : options_.prefInts) prefs_->setInt(key, value);
    for (const auto& [key, value] : options_.prefTexts) prefs_->setString(key, value);
    world_ = std::make_unique<World>();
    setCurrentWorld(world_.get());
    if (options_.headless) world_->realClock().set(options_.clockStart.value_or(std::chrono::system_clock::now()));
    scenes_ = std::make_unique<SceneManager>(*world_);
    setCurrentScenes(scenes_.get());
    try {
        settings_ = readDataFile(assetPath("settings.json"), "settings.json");
        std::vector<std::string> buildList;
        for (const Json& file : settings_.value("scenes", Json::array())) buildList.push_back(file.get<std::string>());
        scenes_->setBuildList(std::move(buildList));
    } catch (const std::exception& e) {
        log::error("SCENE: {}", e.what());
    }
    if (options_.inputScript) script_.load(*options_.inputScript);
}

Engine::~Engine() {
    // Objects go first: their onDestroy may still call into the services.
    world_->unloadScene();
    for (GameObject* root : std::vector<GameObject*>(world_->roots())) world_->destroy(root);
    world_->flushDestroyed();
    // Last in, first out: a system may hold on to one added before it (adverts to input).
    while (!systems_.empty()) systems_.pop_back();
    world_.reset();
    setCurrentWorld(nullptr);
    setCurrentScenes(nullptr);
    setCurrentPrefs(nullptr);
    if (gEngine == this) gEngine = nullptr;
}

void Engine::addSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

bool Engine::start(const std::string& scene) {
    const bool ok = scenes_->loadNow(scene).ok();
    lastSceneLoad_ = scenes_->loadCount();
    for (auto& s : systems_) s->sceneLoaded();
    return ok;
}

void Engine::advanceClock() {
    float dt = options_.frameTime;
    if (!options_.headless) {
        // A window runs on the wall clock; a long stall counts as a tenth of a second.
        const auto now = std::chrono::steady_clock::now();
        dt = std::min(0.1f, std::chrono::duration<float>(now - lastFrameAt_).count());
        lastFrameAt_ = now;
    }
    Time& t = world_->time();
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    ++t.frameCount;
    world_->realClock().advanceSeconds(dt);
}

void Engine::dispatchScript() {
    for (const Json& event : script_.takeDue(world_->time().time)) {
        bool handled = false;
        for (auto& s : systems_) handled = handled || s->scriptEvent(event);
        if (!handled) log::warning("INPUT: nothing handles the scripted line {}", event.dump());
    }
}

void Engine::stepPhysics() {
    Time& t = world_->time();
    physicsBacklog_ += t.deltaTime;
    int steps = 0;
    while (physicsBacklog_ >= t.fixedDeltaTime - 1e-6 && steps < kMostPhysicsStepsPerFrame) {
        physicsBacklog_ -= t.fixedDeltaTime;
        ++steps;
        for (auto& s : systems_) s->physicsStep(t.fixedDeltaTime);
        world_->runFixedUpdates();
        world_->runStarts();
    }
    if (steps == kMostPhysicsStepsPerFrame) physicsBacklog_ = 0.0;
}

void Engine::runFrame() {
    advanceClock();
    dispatchScript();
    for (auto& s : systems_) s->processInput();
    world_->runStarts();
    stepPhysics();
    world_->runStarts();
    world_->runUpdates();
    world_->scheduler().runDueCalls();
    world_->scheduler().resumeDueRoutines();
    world_->runLateUpdates();
    for (auto& s : systems_) s->endFrame();
    world_->flushDestroyed();
    scenes_->applyPending();
    if (scenes_->loadCount() != lastSceneLoad_) {
        lastSceneLoad_ = scenes_->loadCount();
        physicsBacklog_ = 0.0;
        for (auto& s : systems_) s->sceneLoaded();
    }
    for (auto& s : systems_) s->draw();
}

void Engine::run(std::optional<double> seconds, std::optional<long> frames) {
    const Time& t = world_->time();
    while (!quit_) {
        if (seconds && t.time >= *seconds - kDueTolerance) break;
        if (frames && t.frameCount >= *frames) break;
        runFrame();
    }
}

void Engine::drawOverlays(Painter& painter) {
    for (auto& s : systems_) s->drawOverlay(painter);
}

bool Engine::screenCovered() const {
    for (const auto& s : systems_)
        if (s->coversScreen()) return true;
    return false;
}

OrderedJson Engine::inspect() const {
    OrderedJson doc;
    doc["scene"] = {{"index", scenes_->currentIndex()}, {"name", scenes_->currentName()}};
    doc["frame"] = world_->time().frameCount;
    doc["time"] = std::round(world_->time().time * 1e6) / 1e6;
    doc["objects"] = inspectObjects(*world_);
    OrderedJson prefs = OrderedJson::object();
    for (const auto& [key, value] : prefs_->all())
        std::visit([&](const auto& v) { prefs[key] = v; }, value);
    doc["prefs"] = std::move(prefs);
    doc["sounds"] = OrderedJson::array();
    doc["links"] = app::openedLinks();
    for (const auto& s : systems_) s->inspect(doc);
    OrderedJson lines = OrderedJson::array();
    for (const log::Line& line : log::lines()) lines.push_back({{"level", log::levelName(line.level)}, {"text", line.text}});
    doc["log"] = std::move(lines);
    return doc;
}

}  // namespace gs
