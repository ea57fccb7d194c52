/*
 * Plays both sides of the table by feeding pointer gestures into input(). Each frame update()
 * records the match, then takes each side through a cycle: wait out the think time, pick a resting
 * puck in its half, press it, step the gesture until it ends, let go. Side carries that cycle
 * between frames. PuckView hides which of the two puck components is on the table, so the planning
 * reads one set of limits.
 */
#include "controls/two_player_autoplayer.h"

#include <cmath>
#include <optional>

#include "common/pref_keys.h"
#include "controls/one_on_one_drag.h"
#include "controls/ui_drag.h"
#include "match/manager.h"
#include "match/shot_planning.h"
#include "platform/camera/camera.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/prefs/pref_store.h"

GS_COMPONENT(TwoPlayerAutoplayer);

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kRestingSpeed = 0.6f;
constexpr int kNearFinger = 1, kFarFinger = 2;

// What a player needs to know of a two-sided puck of either kind.
struct PuckView {
    bool dragAble, slingBound, inNear, inFar;
    float minX, maxX;
    float nearPullLimit;  // the lowest a pull against the near band goes
    float farPullLimit;   // the highest against the far band
    float speed;
};

// The flags cross over by name: inEnemy means the near half and inPlayer the far one. A puck
// without a body reads as speed 0, so it counts as resting.
std::optional<PuckView> viewOf(const gs::GameObject& object) {
    if (const auto* p = object.getComponent<oneOnOneDrag>()) {
        const auto* body = p->rb2d.get();
        return PuckView{p->dragAble, p->slingBound, p->inEnemy, p->inPlayer, p->minXpos, p->maxXpos,
                        p->minYpos, p->maxYposEnemy, body ? glm::length(body->getVelocity()) : 0.0f};
    }
    if (const auto* p = object.getComponent<UIDrag>()) {
        const auto* body = p->rb2d.get();
        return PuckView{p->dragAble, p->slingBound, p->inEnemy, p->inPlayer, p->minXpos, p->maxXpos,
                        p->minYposPlayer, p->maxYposEnemy, body ? glm::length(body->getVelocity()) : 0.0f};
    }
    return std::nullopt;
}

// A puck touching both half volumes belongs to neither player, so the two fingers never choose the
// same one while it crosses the middle.
bool shootableBy(const PuckView& v, bool far) {
    const bool inMyHalf = far ? v.inFar && !v.inNear : v.inNear && !v.inFar;
    return v.dragAble && inMyHalf && v.speed < kRestingSpeed;
}

std::vector<gs::GameObject*> shootablePucks(const gs::World& world, bool far) {
    std::vector<gs::GameObject*> found;
    auto consider = [&](gs::GameObject& object) {
        if (const auto v = viewOf(object); v && shootableBy(*v, far)) found.push_back(&object);
    };
    for (oneOnOneDrag* p : world.findObjectsOfType<oneOnOneDrag>()) consider(p->gameObject());
    for (UIDrag* p : world.findObjectsOfType<UIDrag>()) consider(p->gameObject());
    return found;
}

// Needs a main camera; update() lets the sides play only when there is one.
glm::vec2 toScreen(const gs::World& world, glm::vec3 point) {
    return glm::vec2(gs::Camera::main(world)->worldToScreen(point));
}
}  // namespace

void TwoPlayerAutoplayer::awake() {
    near_.gesture.pointerId = kNearFinger;
    far_.far = true;
    far_.gesture.pointerId = kFarFinger;
}

void TwoPlayerAutoplayer::update() {
    // Recording comes first so that matches_ already ends with the current match when play() notes
    // a shot on it.
    record();
    Manager* manager = Manager::instance(world());
    const bool playing = manager && !manager->aracde && gs::Camera::main(world());
    const PlayerModel playingAs = playerModelNamed(model).value_or(defaultPlayerModel());
    for (Side* side : {&near_, &far_}) {
        if (playing)
            play(*side, manager->runTime, playingAs);
        else
            letGo(*side);
    }
}

void TwoPlayerAutoplayer::play(Side& side, bool running, const PlayerModel& playing) {
    gs::GameObject* puck = side.puck.get();
    const std::optional<PuckView> view = puck ? viewOf(*puck) : std::nullopt;
    // The puck is gone or has lost its drag component in mid-gesture, so the finger is lifted.
    if (side.gesture.busy() && !view) {
        letGo(side);
        return;
    }
    if (!side.gesture.busy()) {
        // Thinking time also builds up while the match is not running, so a side may press as soon
        // as it starts. With no puck to take, waited is kept and the search repeats next frame.
        side.waited += clock().deltaTime;
        if (!running || side.waited < playing.thinkTime) return;
        const std::vector<gs::GameObject*> pucks = shootablePucks(world(), side.far);
        if (!pucks.empty())
            press(side, *pucks[static_cast<size_t>(choices.range(0, static_cast<int>(pucks.size())))], playing);
        return;
    }
    // The callback measures the angle from straight up, since x comes first in atan2: a near puck
    // at (0, -3) aiming at (3, 0) gets along = (3, 3), which is 45 degrees. The spread is drawn
    // anew at each call.
    const bool shot = side.gesture.step(input(), clock().deltaTime, view->slingBound, [&] {
        const glm::vec3 at = puck->transform().position();
        const glm::vec3 aim = gapCentre + glm::vec3(choices.range(-playing.aimSpread, playing.aimSpread), 0.0f, 0.0f);
        // From the far band a puck flies along its down direction.
        const glm::vec3 along = side.far ? at - aim : aim - at;
        return ShotGesture::aimPixels(std::atan2(along.x, along.y) * kRadToDeg, world());
    });
    if (shot && !matches_.empty()) matches_.back().noteShot(puck->name(), clock().time);
    if (!side.gesture.busy()) letGo(side);
}

// The puck must come from shootablePucks(), as its view is read unchecked.
void TwoPlayerAutoplayer::press(Side& side, gs::GameObject& puck, const PlayerModel& playing) {
    const PuckView view = *viewOf(puck);
    side.puck = &puck;
    side.gesture.pace = ShotGesture::paceOf(playing, world());
    // The target stays half of pullDepth inside the limit: with 0.6, a near limit of -4 gives -3.7
    // and a far limit of 4 gives 3.7.
    const float pullY = side.far ? view.farPullLimit - pullDepth * 0.5f : view.nearPullLimit + pullDepth * 0.5f;
    const float laneX = shot_planning::clearLane(puck, view.minX, view.maxX, pullY, {gapCentre.x, gapCentre.y}, side.far);
    side.gesture.press(input(), toScreen(world(), puck.transform().position()), toScreen(world(), {laneX, 0.0f, 0.0f}).x,
                       toScreen(world(), {0.0f, pullY, 0.0f}).y);
}

// Also runs each frame while nobody may play, which keeps waited at zero.
void TwoPlayerAutoplayer::letGo(Side& side) {
    side.gesture.release(input());
    side.waited = 0.0f;
    side.puck = nullptr;
}

// A new manager is a new match: the scene was loaded again.
void TwoPlayerAutoplayer::record() {
    Manager* manager = Manager::instance(world());
    if (!manager || manager->aracde) return;
    if (matches_.empty() || !matches_.back().sameMatch(*manager))
        matches_.emplace_back(*manager, prefs().getString(PrefKey::P1name, PrefSeed::P1name),
                              prefs().getString(PrefKey::P2name, PrefSeed::P2name));
    positionsSeen_.clear();
    world().findObjectsOfType(pucksSeen_);
    for (const oneOnOneDrag* p : pucksSeen_) positionsSeen_.push_back(p->transform().position());
    world().findObjectsOfType(flatPucksSeen_);
    for (const UIDrag* p : flatPucksSeen_) positionsSeen_.push_back(p->transform().position());
    matches_.back().observe(clock().time, clock().deltaTime, positionsSeen_);
}

// Only the first player found with a recorded match is written; the others are passed over.
bool writeTwoPlayerReport(std::ostream& out, const gs::World& world) {
    for (const TwoPlayerAutoplayer* players : world.findObjectsOfType<TwoPlayerAutoplayer>()) {
        if (players->matches().empty()) continue;
        for (const MatchRecord& match : players->matches()) match.write(out);
        return true;
    }
    return false;
}
