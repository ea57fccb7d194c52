/*
 * Both actions sound the tap through the current match manager before asking for a scene, and load
 * silently when there is none.
 */
#include "controls/scene_buttons.h"

#include "match/manager.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"

GS_COMPONENT(SceneButtons);

namespace {
void tap() {
    if (Manager* manager = Manager::instance.get()) manager->UISound();
}
}  // namespace

void SceneButtons::playAgain() {
    tap();
    scenes().load(scenes().currentName());
}

void SceneButtons::open(std::string scene) {
    tap();
    scenes().load(scene);
}
