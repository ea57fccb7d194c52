#include "platform/app/standard_systems.h"

#include "platform/app/engine.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/render/window_system.h"
#include "platform/ui/ui_system.h"

namespace gs {

Screen& screen() {
    static Screen s;
    return s;
}

void installStandardSystems(Engine& engine) {
    screen().width = engine.options().width;
    screen().height = engine.options().height;
    // Each service adds its system here, in frame order.
    engine.addSystem(std::make_unique<WindowSystem>(engine));
    engine.addSystem(std::make_unique<InputSystem>(engine.options().recordFile));
    engine.addSystem(std::make_unique<PhysicsSystem>(engine));
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<AudioSystem>(engine));
}

}  // namespace gs
