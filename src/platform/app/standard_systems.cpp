#include "platform/app/standard_systems.h"

#include "platform/ads/ads_system.h"

#include "platform/app/engine.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/window_system.h"
#include "platform/ui/ui_system.h"

namespace gs {

Screen& screen() {
    static Screen s;
    return s;
}

namespace {
std::unique_ptr<AdsSystem> makeAdsSystem(Engine& engine) {
    AdSettings settings;
    try {
        const Json& all = engine.settings();
        settings = AdSettings::fromJson(all.is_object() ? all.value("ads", Json()) : Json(), "settings.json");
    } catch (const DataError& e) {
        log::error("ADS: {}", e.what());
    }
    return std::make_unique<AdsSystem>(settings, engine.options().adFill, engine.options().seed, engine.world().time(), screen(),
                                       engine.system<InputSystem>());
}
}  // namespace

void installStandardSystems(Engine& engine) {
    screen().width = engine.options().width;
    screen().height = engine.options().height;
    // Each service adds its system here, in frame order.
    engine.addSystem(std::make_unique<WindowSystem>(engine));
    engine.addSystem(std::make_unique<InputSystem>(engine.options().recordFile));
    // Adverts see input and scripted lines before the UI does.
    engine.addSystem(makeAdsSystem(engine));
    engine.addSystem(std::make_unique<PhysicsSystem>(engine));
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<AudioSystem>(engine));
}

}  // namespace gs
