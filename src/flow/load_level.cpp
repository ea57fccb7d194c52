#include "flow/load_level.h"

#include "common/constants.h"
#include "platform/core/time.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"

GS_COMPONENT(LoadLevel);

void LoadLevel::start() {
    // A scene reached with the game paused still moves on.
    clock().timeScale = 1.0f;
    invoke("nextLevel", Delay);
}

void LoadLevel::nextLevel() { scenes().load(Constants::Scene::MainMenu); }
