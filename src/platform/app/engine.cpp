/*
 * Sets up one engine's services, runs its frames and reports its state as JSON. The constructor
 * publishes each service through the world, and systems and components find one another there
 * instead of through globals. start() must load a scene before run() or runFrame() is used, since
 * it also notes the load count that later frames compare against. Each frame moves the clock
 * first, and script lines, physics, updates and screenshots then work from that time. Failures in
 * data files are logged rather than thrown, so a run with broken settings still reaches its
 * report.
 */
#include "platform/app/engine.h"

#include <chrono>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/component_registry.h"
#include "platform/core/log.h"
#include "platform/data/checked_read.h"
#include "platform/data/object_report.h"
#include "platform/data/scene_loader.h"
#include "platform/input/input_system.h"
#include "platform/app/system_locales.h"
#include "platform/render/window_system.h"
#include "platform/render/world_drawing.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_drawing.h"

namespace gs {

namespace {
// With steps of 0.02 s this covers 0.16 s of game time. A headless frame of 1 s asks for 50 steps,
// gets 8, and the other 0.84 s is dropped.
constexpr int kMostPhysicsStepsPerFrame = 8;

// Four numbers to a hundredth, as the layout checks compare them.
OrderedJson rounded(glm::vec4 r) {
    // Widened to double before rounding, so that 0.126f is written as 0.13 and not as the long
    // decimal of the nearest float.
    const auto hundredth = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    return OrderedJson::array({hundredth(r.x), hundredth(r.y), hundredth(r.z), hundredth(r.w)});
}

// An active UI element's bounding box on the screen: x, y of the top-left corner, width, height in pixels.
void addScreenRect(const GameObject& object, OrderedJson& entry) {
    if (!object.activeInHierarchy()) return;
    if (const RectTransform* rect = object.getComponent<RectTransform>()) entry["screenRect"] = rounded(rect->screenRect());
}

// An in-memory store wins over a given file and leaves the log without a file. Otherwise the log
// goes beside the store, unless the store reports no file of its own.
std::unique_ptr<PrefStore> openPrefs(const EngineOptions& options, Log& log) {
    if (options.memoryPrefs) return PrefStore::inMemory(log);
    const std::filesystem::path file = options.prefsFile.value_or(PrefStore::defaultLocation());
    auto store = PrefStore::openFile(file, log);
    if (!store->file().empty()) log.setFile(store->file().parent_path() / "gapshot.log");
    return store;
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), world_(std::make_unique<World>()) {
    Log& log = world_->log();
    log.restart(options_.logToStderr);
    world_->random().seed(options_.seed);
    if (options_.assetsRoot) assets().setRoot(*options_.assetsRoot);
    // A headless run draws only for a screenshot: its pictures wait for that to be decoded.
    assets().setDecodesPictures(!options_.headless);
    screen_.width = options_.width;
    screen_.height = options_.height;
    world_->provide<Screen>(&screen_);
    prefs_ = openPrefs(options_, log);
    world_->provide<PrefStore>(prefs_.get());
    // Set on the opened store, so these replace saved values, and before chooseLanguage is handed
    // the store below.
    for (const auto& [key, value] : options_.prefInts) prefs_->setInt(key, value);
    for (const auto& [key, value] : options_.prefTexts) prefs_->setString(key, value);
    // Only the starting point is set here; advanceClock then moves this clock by each frame's
    // step, so a fixed clockStart makes a headless run's dates repeatable.
    if (options_.headless) world_->realClock().set(options_.clockStart.value_or(std::chrono::system_clock::now()));
    scenes_ = std::make_unique<SceneManager>(*world_);
    world_->provide<SceneManager>(scenes_.get());
    try {
        settings_ = readDataFile(assets().path("settings.json"), "settings.json");
        LoadContext place = placeIn("settings.json");
        std::vector<std::string> buildList;
        if (!readField(settings_, "scenes", buildList, place)) place.fail("a list \"scenes\" of scene files is needed");
        for (size_t i = 0; i < buildList.size(); ++i)
            if (const std::string problem = Assets::pathProblem(buildList[i]); !problem.empty())
                throw DataError("settings.json", "", "scenes[" + std::to_string(i) + "]", problem);
        // Reached only when every path passed, so one bad entry leaves the whole build list unset.
        scenes_->setBuildList(std::move(buildList));
    } catch (const DataError& e) {
        log.error("SCENE: {}", e.what());
    }
    try {
        // settings_ is still null when the file could not be read, and the limits are then made
        // from a null document.
        assets().setPictureLimits(PictureLimits::fromJson(settings_.is_object() ? settings_.value("pictures", Json()) : Json(),
                                                          "settings.json"));
    } catch (const DataError& e) {
        log.error("RENDER: {}", e.what());
    }
    for (const std::string& problem : strings_.loadFolder(assets().path("strings"))) log.error("UI: {}", problem);
    world_->provide<Strings>(&strings_);
    chooseLanguage(strings_, *prefs_, options_.locales ? *options_.locales : systemLocales());
    const Application::Settings appSettings{options_.headless, options_.development};
    app_ = std::make_unique<Application>(log, screen_, settings_, appSettings);
    world_->provide<Application>(app_.get());
    if (options_.inputScript) script_.load(*options_.inputScript, log);
}

Engine::~Engine() {
    // Objects go first: their onDestroy may still call into the services.
    world_->unloadScene();
    // Walks a copy, because destroying a root may change the world's own list during the loop.
    for (GameObject* root : std::vector<GameObject*>(world_->roots())) world_->destroy(root);
    world_->flushDestroyed();
    // Last in, first out: a system may hold on to one added before it (adverts to input).
    while (!systems_.empty()) systems_.pop_back();
    app_.reset();
    scenes_.reset();
    // The store's last save may report what it could not write: the world's log still lives.
    prefs_.reset();
    // Reset by hand because screen_ and strings_ are declared after world_ and would otherwise be
    // destroyed before it, while it still holds pointers to them.
    world_.reset();
}

bool Engine::start(const std::string& scene) {
    // Input enters replay mode before the scene loads, so code that runs during loading already
    // finds it set.
    if (InputSystem* input = system<InputSystem>(); input && script_.isRecording()) input->setReplaying(true);
    const std::vector<std::string>& faults = componentTypes().problems();
    for (const std::string& fault : faults) log().error("CORE: {}", fault);
    // The scene is loaded even when component types have faults, so one run logs both kinds of
    // error.
    const bool ok = scenes_->loadNow(scene).ok() && faults.empty();
    lastSceneLoad_ = scenes_->loadCount();
    for (auto& s : systems_) s->sceneLoaded();
    return ok;
}

void Engine::advanceClock() {
    float dt = options_.frameTime;
    // The count is raised further down, so the frame about to run is the current count plus one.
    if (const std::optional<float> recorded = script_.frameTime(world_->time().frameCount + 1)) {
        dt = *recorded;  // a replay takes each frame's time step from its recording
        // Kept current during a replay, so a later frame without a recorded step measures from the
        // last frame and not from start-up.
        lastFrameAt_ = std::chrono::steady_clock::now();
    } else if (!options_.headless) {
        // A window runs on the wall clock; a long stall counts as a tenth of a second.
        const auto now = std::chrono::steady_clock::now();
        dt = std::min(0.1f, std::chrono::duration<float>(now - lastFrameAt_).count());
        lastFrameAt_ = now;
    }
    Time& t = world_->time();
    t.unscaledDeltaTime = dt;
    // At a timeScale of 0.5 a 0.1 s frame adds 0.05 s to the game time but 0.1 s to the unscaled
    // time. At 0 the game time stands still while frames, unscaled time and the calendar clock go
    // on.
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    ++t.frameCount;
    world_->realClock().advanceSeconds(dt);
}

void Engine::dispatchScript() {
    // Scripted lines keep to the run's own time, which a paused game clock does not stop.
    std::vector<Json> due = script_.takeFrame(world_->time().frameCount);
    // Lines tied to this frame's number come first, followed by those whose time has come.
    for (Json& event : script_.takeDue(world_->time().unscaledTime)) due.push_back(std::move(event));
    InputSystem* input = system<InputSystem>();
    for (const Json& event : due) {
        // An advert's scripted answer is no input event: the recording keeps it as it came.
        if (input && event.contains("ad")) input->recordLine(Json{{"ad", event["ad"]}});
        bool handled = false;
        // The first system to accept a line ends the search, so the order in which systems were
        // added decides who gets it.
        for (auto& s : systems_) handled = handled || s->scriptEvent(event);
        if (!handled) log().warning("INPUT: nothing handles the scripted line {}", event.dump());
    }
}

void Engine::stepPhysics() {
    Time& t = world_->time();
    physicsBacklog_ += t.deltaTime;
    int steps = 0;
    // The tolerance absorbs rounding in the running sum. At 1/60 s a frame, the first frame owes
    // 0.0167 s and takes no step, the next five take one each, and the sixth would miss its step
    // if the sum came out just under 0.02.
    while (physicsBacklog_ >= t.fixedDeltaTime - 1e-6 && steps < kMostPhysicsStepsPerFrame) {
        physicsBacklog_ -= t.fixedDeltaTime;
        ++steps;
        for (auto& s : systems_) s->physicsStep(t.fixedDeltaTime);
        world_->runFixedUpdates();
        // Components created during this step are started before the next one runs.
        world_->runStarts();
    }
    // Time still owed at the limit is discarded, so a slow frame does not burden the following
    // ones with catching up.
    if (steps == kMostPhysicsStepsPerFrame) physicsBacklog_ = 0.0;
}

Painter* Engine::drawFrame() {
    WindowSystem* window = system<WindowSystem>();
    Painter* painter = window ? window->beginFrame() : nullptr;
    if (!painter) return nullptr;
    // Overlays are drawn in either case, since the system that covers the screen draws there.
    if (!screenCovered()) {
        drawWorld(*painter, *world_);
        drawCanvases(*painter, *world_);
    }
    for (auto& s : systems_) s->drawOverlay(*painter);
    window->finishFrame();
    return painter;
}

void Engine::draw() {
    WindowSystem* window = system<WindowSystem>();
    if (!window) return;
    std::vector<std::filesystem::path> due;
    const double now = world_->time().unscaledTime;
    // Relies on the list being in time order: it stops at the first later entry. Several entries
    // due together get the same picture, and the index keeps an entry from being taken twice.
    while (nextScreenshot_ < options_.screenshotsAt.size() && options_.screenshotsAt[nextScreenshot_].first <= now + 1e-6)
        due.push_back(options_.screenshotsAt[nextScreenshot_++].second);
    // Headless runs draw only for a screenshot.
    if (!window->hasWindow() && due.empty()) return;
    if (!drawFrame()) return;
    for (const auto& file : due) window->saveFrame(file);
    window->present();
}

bool Engine::saveScreenshot(const std::filesystem::path& file) {
    WindowSystem* window = system<WindowSystem>();
    // Each step runs only if the one before succeeded. The frame is saved without being presented.
    return window && drawFrame() && window->saveFrame(file);
}

void Engine::runFrame() {
    advanceClock();
    // Recorded after the clock moves and before any event, so a recording holds each frame's step
    // ahead of its input.
    if (InputSystem* input = system<InputSystem>()) input->recordLine(Json{{"dt", world_->time().unscaledDeltaTime}});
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
    // A scene change waits until updates and destruction are done, so no component loses its scene
    // in the middle of a callback.
    scenes_->applyPending();
    if (scenes_->loadCount() != lastSceneLoad_) {
        lastSceneLoad_ = scenes_->loadCount();
        // The new scene must not begin with physics time left over from the old one.
        physicsBacklog_ = 0.0;
        for (auto& s : systems_) s->sceneLoaded();
    }
    draw();
}

void Engine::run(std::optional<double> seconds, std::optional<long> frames) {
    const Time& t = world_->time();
    while (!quitRequested()) {
        // Limits are tested before a frame, so 0 runs none. Both count from the engine's start,
        // not from this call: a limit of 10 frames at frame 4 runs 6 more.
        if (seconds && t.unscaledTime >= *seconds - kDueTolerance) break;
        if (frames && t.frameCount >= *frames) break;
        if (script_.isRecording() && t.frameCount >= script_.lastFrame()) break;  // a replay ends where its recording did
        runFrame();
    }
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
    // Rounded to a millionth of a second, which hides the tiny errors of summing frame times.
    doc["time"] = std::round(world_->time().time * 1e6) / 1e6;
    doc["paused"] = world_->time().timeScale == 0.0f;
    doc["camera"] = {{"visibleRect", rounded(mainCameraView(*world_).visibleRect())}};
    doc["objects"] = inspectObjects(*world_, addScreenRect);
    OrderedJson prefs = OrderedJson::object();
    for (const auto& entry : prefs_->all())
        std::visit([&](const auto& v) { prefs[entry.first] = v; }, entry.second);
    doc["prefs"] = std::move(prefs);
    // Created before the systems add their parts, so the key is present even when none of them
    // reports a sound.
    doc["sounds"] = OrderedJson::array();
    doc["links"] = app_->openedLinks();
    for (const auto& s : systems_) s->inspect(doc);
    OrderedJson lines = OrderedJson::array();
    for (const Log::Line& line : world_->log().lines())
        lines.push_back({{"level", Log::levelName(line.level)}, {"text", line.text}});
    doc["log"] = std::move(lines);
    // Appears only when lines were lost, so its absence means the log above is complete.
    if (const size_t dropped = world_->log().droppedLines(); dropped > 0) doc["logDropped"] = dropped;
    return doc;
}

}  // namespace gs
