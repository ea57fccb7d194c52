/*
 * Records a match frame by frame and plays it back by placing the same pucks again. lateUpdate
 * drives both: it records until an end panel shows, which sets done_, and while playing_ is set it
 * plays instead. watchAgain starts only from a finished record, and the record's end or skip leads
 * to finish, which restores the table, the board and the panel. frames_ and poses_ grow together,
 * with one pose per entry of pucks_ in each frame.
 */
#include "match/match_replay.h"

#include <algorithm>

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
        // A panel that shows before the clock has run leaves done_ false, as there is nothing to
        // replay. Once set, done_ also keeps recording from going on when the panel is hidden
        // again.
        done_ = !frames_.empty();
        return;
    }
    if (frames_.empty() && !manager.runTime) return;  // from the clock's start
    const float step = clock().deltaTime;
    if (step <= 0.0f) return;  // paused: nothing to see
    if (frames_.empty()) {
        for (DragObject* d : world().findObjectsOfType<DragObject>()) pucks_.emplace_back(&d->gameObject());
        makeRoom(manager, step);
    }
    frames_.push_back({step, manager.currentScorePlayer, manager.currentEnemyScore, manager.time});
    for (const gs::Ref<gs::GameObject>& puck : pucks_) {
        const gs::GameObject* p = puck.get();
        // A puck that is gone still gets a pose, since show finds a frame's poses by multiplying
        // by pucks_.size().
        poses_.push_back(p ? Pose{p->transform().position(), p->transform().rotation()} : Pose{{}, {}});
    }
}

// Room for the whole clock at the first frame, so that recording does not
// allocate in the frames of the match.
void MatchReplay::makeRoom(const Manager& manager, float step) {
    constexpr float kSecondsAfterClock = 5.0f;  // the end panel's wait after the last piece or the clock
    constexpr float kShortestStep = 1.0f / 60.0f;
    // A 60 s clock gives (60 + 5) * 60, about 3900 frames; a first step of 1/30 s gives the same,
    // one of 1/120 s twice as many.
    const auto frames = static_cast<size_t>((std::max(manager.time, 0.0f) + kSecondsAfterClock) / std::min(step, kShortestStep));
    frames_.reserve(frames);
    poses_.reserve(frames * pucks_.size());
}

void MatchReplay::watchAgain() {
    Manager* manager = Manager::instance(world());
    if (playing_ || !done_ || !manager) return;
    // Must come before the panel is hidden, because shownPanel finds only active panels and finish
    // needs this one.
    panel_ = shownPanel(*manager);
    if (gs::GameObject* p = panel_.get()) p->setActive(false);
    if (gs::GameObject* o = overlay.get()) o->setActive(true);
    playing_ = true;
    next_ = 0;
    ahead_ = 0.0f;
    manager->UISound();
    show(0, *manager);
}

void MatchReplay::play(Manager& manager) {
    if (input().getKeyDown(gs::Key::Escape)) {
        skip();
        return;
    }
    // The record's own time steps, whatever this frame's: a record made at 30
    // frames a second plays at its speed at 60.
    ahead_ += clock().deltaTime;
    // With recorded steps of 0.02 s and 0.05 s elapsed, two frames pass and 0.01 s stays in ahead_
    // for the next call.
    while (next_ < frames_.size() && ahead_ >= frames_[next_].seconds) {
        ahead_ -= frames_[next_].seconds;
        ++next_;
    }
    if (next_ >= frames_.size()) {
        finish();
        return;
    }
    show(next_, manager);
}

void MatchReplay::show(size_t frame, Manager& manager) {
    const Pose* poses = poses_.data() + frame * pucks_.size();
    for (size_t i = 0; i < pucks_.size(); ++i)
        if (gs::GameObject* p = pucks_[i].get()) {
            p->transform().setPosition(poses[i].position);
            p->transform().setRotation(poses[i].rotation);
        }
    const Frame& shown = frames_[frame];
    manager.showBoard(shown.player, shown.enemy, shown.clock);
}

void MatchReplay::skip() {
    if (playing_) finish();
}

// The table as the match left it, and its panel again.
void MatchReplay::finish() {
    playing_ = false;
    Manager* manager = Manager::instance(world());
    if (manager) {
        // frames_ is not empty here, as playback needs done_. The last frame was recorded before
        // the end panel showed, so the board is then set from the manager's own values.
        show(frames_.size() - 1, *manager);
        manager->showBoard(manager->currentScorePlayer, manager->currentEnemyScore, manager->time);
    }
    if (gs::GameObject* o = overlay.get()) o->setActive(false);
    if (gs::GameObject* p = panel_.get()) p->setActive(true);
}
