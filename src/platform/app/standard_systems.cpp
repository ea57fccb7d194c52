#include "platform/app/standard_systems.h"

#include "platform/ads/ads_system.h"
#include "platform/app/engine.h"
#include "platform/app/window_memory.h"
#include "platform/audio/audio_system.h"
#include "platform/bundles/bundle_service.h"
#include "platform/core/log.h"
#include "platform/data/checked_read.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/window_system.h"
#include "platform/ui/ui_system.h"

namespace gs {

namespace {
// A section of assets/settings.json read by `fromJson`; on a data error it is logged and the defaults stay.
template <class Settings>
Settings settingsSection(Engine& engine, const char* section, const char* subsystem) {
    try {
        const Json& all = engine.settings();
        return Settings::fromJson(all.is_object() ? all.value(section, Json()) : Json(), "settings.json");
    } catch (const DataError& e) {
        engine.log().error("{}: {}", subsystem, e.what());
        return Settings();
    }
}

// The "window" section of settings.json: the title, and the icon as a picture of the assets.
void readWindowLook(Engine& engine, WindowSystem::Settings& window) {
    const Json& all = engine.settings();
    if (!all.is_object() || !all.contains("window")) return;
    try {
        LoadContext place = placeIn("settings.json", "window");
        readField(all["window"], "title", window.title, place);
        std::string icon;
        if (readField(all["window"], "icon", icon, place)) {
            std::string problem;
            window.icon = Sprite::load(engine.assets(), icon, &problem);
            if (!window.icon) engine.log().error("RENDER: settings.json: window.icon: {}", problem);
        }
    } catch (const DataError& e) {
        engine.log().error("RENDER: {}", e.what());
    }
}

std::unique_ptr<AdsSystem> makeAdsSystem(Engine& engine, InputSystem& input) {
    const AdSettings settings = settingsSection<AdSettings>(engine, "ads", "ADS");
    const EngineOptions& options = engine.options();
    return std::make_unique<AdsSystem>(settings, options.adFill, options.seed, engine.world().time(), engine.screen(), &input,
                                       engine.assets());
}
std::unique_ptr<BundleService> makeBundleService(Engine& engine) {
    BundleSettings settings = settingsSection<BundleSettings>(engine, "bundles", "BUNDLES");
    const EngineOptions& options = engine.options();
    if (options.bundleCache) settings.cacheFolder = *options.bundleCache;
    if (options.packServer) settings.server = *options.packServer;
    return std::make_unique<BundleService>(settings, engine.world(), &engine.scenes());
}
}  // namespace

void installStandardSystems(Engine& engine) {
    const EngineOptions& options = engine.options();
    World& world = engine.world();
    // Each service adds its system here, in frame order (the window's events
    // reach input in the same frame), built with what it uses.
    auto events = std::make_unique<InputSystem>(world, options.recordFile);
    PrefStore& store = engine.prefStore();
    WindowSystem::Settings window;
    window.headless = options.headless;
    window.width = options.width;
    window.height = options.height;
    window.sizeAsked = options.sizeAsked;
    if (!options.headless) {
        window.placement = rememberedWindowPlacement(store, world.log());
        readWindowLook(engine, window);
    }
    Application& app = engine.app();
    engine.addSystem(std::make_unique<WindowSystem>(window, engine.screen(), [&app] { app.quit(); }, *events, world.log(),
                                                    [&store](const WindowPlacement& p) { rememberWindowPlacement(store, p); }));
    InputSystem& input = engine.addSystem(std::move(events));
    // Adverts see input and scripted lines before the UI does.
    engine.addSystem(makeAdsSystem(engine, input));
    engine.addSystem(std::make_unique<PhysicsSystem>(world, engine.settings()));
    engine.addSystem(std::make_unique<UiSystem>(world, input));
    engine.addSystem(std::make_unique<AudioSystem>(world, !options.headless));
    // Downloads' progress and results reach the game in the input step.
    engine.addSystem(makeBundleService(engine));
}

}  // namespace gs
