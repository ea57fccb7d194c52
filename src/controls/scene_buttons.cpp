/*
 * Both button actions play the tap sound before asking for a scene, and without a match manager
 * the scene is loaded just the same.
 */
#include "controls/scene_buttons.h"

#include "match/manager.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"

GS_COMPONENT(SceneButtons);

namespace {
void tap(const gs::World& world) {
    if (Manager* manager = Manager::instance(world)) manager->UISound();
}
}  // namespace

void SceneButtons::playAgain() {
    tap(world());
    scenes().load(scenes().currentName());
}

void SceneButtons::open(std::string scene) {
    tap(world());
    scenes().load(scene);
}
