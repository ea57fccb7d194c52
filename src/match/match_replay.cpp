#include "match/match_replay.h"

#include "match/drag_object.h"
#include "match/manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(MatchReplay);

namespace {
gs::GameObject* shownPanel(const Manager& manager) {
    for (const gs::Ref<gs::GameObject>* panel : {&manager.winPanel, &manager.failedPAnel, &manager.bonusPanel})
        if (gs::GameObject* p = panel->get(); p && p->activeInHierarchy()) return p;
    return nullptr;
}
}  // namespace

bool MatchReplay::playingIn(const gs::World& world) {
    for (const MatchReplay* replay : world.findObjectsOfType<MatchReplay>())
        if (replay->playing()) return true;
    return false;
}

float MatchReplay::recordedSeconds() const {
    float seconds = 0.0f;
    for (const Frame& frame : frames_) seconds += frame.seconds;
    return seconds;
}

void MatchReplay::lateUpdate() {
    Manager* manager = Manager::instance(world());
    if (!manager) return;
    if (playing_) {
        play(*manager);
    } else if (!done_) {
        record(*manager);
    }
}

void MatchReplay::record(const Manager& manager) {
    if (shownPanel(manager)) {
        done_ = !frames_.empty();
        return;
    }
    if (frames_.empty() && !manager.runTime) return;  // from the clock's start
    const float step = clock().deltaTime;
    if (step <= 0.0f) return;  // paused: nothing to see
    if (pucks_.empty())
        for (DragObject* d : world().findObjectsOfType<DragObject>()) pucks_.emplace_back(&d->gameObject());
    Frame frame{step, manager.currentScorePlayer, manager.currentEnemyScore, manager.time, {}};
    frame.pucks.reserve(pucks_.size());
    for (const gs::Ref<gs::GameObject>& puck : pucks_) {
        const gs::GameObject* p = puck.get();
        frame.pucks.push_back(p ? Pose{p->transform().position(), p->transform().rotation()} : Pose{{}, {}});
    }
    frames_.push_back(std::move(frame));
}

void MatchReplay::watchAgain() {
    Manager* manager = Manager::instance(world());
    if (playing_ || !done_ || !manager) return;
    panel_ = shownPanel(*manager);
    if (gs::GameObject* p = panel_.get()) p->setActive(false);
    if (gs::GameObject* o = overlay.get()) o->setActive(true);
    playing_ = true;
    next_ = 0;
    ahead_ = 0.0f;
    manager->UISound();
    show(frames_.front(), *manager);
}

void MatchReplay::play(Manager& manager) {
    if (input().getKeyDown(gs::Key::Escape)) {
        skip();
        return;
    }
    // The record's own time steps, whatever this frame's: a record made at 30
    // frames a second plays at its speed at 60.
    ahead_ += clock().deltaTime;
    while (next_ < frames_.size() && ahead_ >= frames_[next_].seconds) {
        ahead_ -= frames_[next_].seconds;
        ++next_;
    }
    if (next_ >= frames_.size()) {
        finish();
        return;
    }
    show(frames_[next_], manager);
}

void MatchReplay::show(const Frame& frame, Manager& manager) {
    for (size_t i = 0; i < pucks_.size() && i < frame.pucks.size(); ++i)
        if (gs::GameObject* p = pucks_[i].get()) {
            p->transform().setPosition(frame.pucks[i].position);
            p->transform().setRotation(frame.pucks[i].rotation);
        }
    manager.showBoard(frame.player, frame.enemy, frame.clock);
}

void MatchReplay::skip() {
    if (playing_) finish();
}

// The table as the match left it, and its panel again.
void MatchReplay::finish() {
    playing_ = false;
    Manager* manager = Manager::instance(world());
    if (manager) {
        show(frames_.back(), *manager);
        manager->showBoard(manager->currentScorePlayer, manager->currentEnemyScore, manager->time);
    }
    if (gs::GameObject* o = overlay.get()) o->setActive(false);
    if (gs::GameObject* p = panel_.get()) p->setActive(true);
}
