#include "controls/scene_buttons.h"

#include "match/manager.h"
#include "platform/data/component_registry.h"
#include "platform/data/scene_manager.h"

GS_COMPONENT(SceneButtons);

namespace {
void tap() {
    if (Manager* manager = Manager::instance.get()) manager->UISound();
}
}  // namespace

void SceneButtons::playAgain() {
    tap();
    gs::scenes().load(gs::scenes().currentName());
}

void SceneButtons::open(std::string scene) {
    tap();
    gs::scenes().load(scene);
}
