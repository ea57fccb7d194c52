/*
 * Stops the match by setting the game clock's timeScale to 0 and starts it again with 1, while
 * paused remembers that this object did it. The focus listener and Escape use the same pause and
 * resume, which return early when there is nothing to change. Leaving for another scene first puts
 * the clock back, so the next match does not load frozen.
 */
#include "match/match_pause.h"

#include "common/constants.h"
#include "match/manager.h"
#include "match/match_replay.h"
#include "platform/core/world_events.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"
#include "platform/input/input_system.h"

GS_COMPONENT(MatchPause);

namespace {
bool showing(const gs::Ref<gs::GameObject>& object) {
    const gs::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

void tap(const gs::World& world) {
    if (Manager* manager = Manager::instance(world)) manager->UISound();
}
}  // namespace

void MatchPause::awake() { gs::WorldEvents<gs::FocusLost>::listen(*this, &MatchPause::pause); }

void MatchPause::update() {
    // While a replay plays, pausable() is false, so pause() does nothing and Escape is left to
    // MatchReplay, which skips on it.
    if (input().getKeyDown(gs::Key::Escape)) paused ? resume() : pause();
    if (gs::GameObject* b = button.get()) b->setActive(!paused && pausable());
}

bool MatchPause::pausable() const {
    const Manager* manager = Manager::instance(world());
    return manager && !showing(manager->winPanel) && !showing(manager->failedPAnel) && !showing(manager->bonusPanel) &&
           !MatchReplay::playingIn(world());
}

void MatchPause::pause() {
    if (paused || !pausable()) return;
    paused = true;
    clock().timeScale = 0.0f;
    if (gs::GameObject* p = panel.get()) p->setActive(true);
    tap(world());
}

void MatchPause::resume() {
    if (!paused) return;
    tap(world());
    paused = false;
    clock().timeScale = 1.0f;
    if (gs::GameObject* p = panel.get()) p->setActive(false);
}

void MatchPause::restart() {
    leave();
    scenes().load(scenes().currentName());
}

void MatchPause::toMenu() {
    leave();
    scenes().load(Constants::Scene::MainMenu);
}

void MatchPause::leave() {
    tap(world());
    paused = false;
    clock().timeScale = 1.0f;
}

// The clock runs again in whatever scene comes next.
void MatchPause::onDestroy() {
    if (paused) clock().timeScale = 1.0f;
}
