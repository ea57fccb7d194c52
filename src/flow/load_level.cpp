#include "flow/load_level.h"

#include "platform/core/time.h"
#include "platform/data/component_registry.h"
#include "platform/data/scene_manager.h"

GS_COMPONENT(LoadLevel);

void LoadLevel::start() {
    // A scene reached with the game paused still moves on.
    gs::clock().timeScale = 1.0f;
    invoke("nextLevel", Delay);
}

void LoadLevel::nextLevel() { gs::scenes().load(1); }
