#include "match/autoplayer.h"

#include <cmath>

#include "match/drag_object.h"
#include "match/manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/data/component_registry.h"
#include "platform/input/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"

GS_COMPONENT(Autoplayer);

namespace {
constexpr float kDragPixelsPerFrame = 36.0f;
constexpr float kTurnPixelsPerFrame = 6.0f;
constexpr int kMostDragFrames = 90;
constexpr float kRadToDeg = 57.29578f;
constexpr float kPuckRadius = 0.42f;

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}
}  // namespace

glm::vec2 Autoplayer::toScreen(glm::vec3 world) const {
    const glm::vec3 s = gs::Camera::main()->worldToScreen(world);
    return {s.x, s.y};
}

DragObject* Autoplayer::choosePuck() const {
    std::vector<DragObject*> candidates;
    for (DragObject* d : gs::world().findObjectsOfType<DragObject>()) {
        const bool resting = !d->rb2d || glm::length(d->rb2d->getVelocity()) < 0.6f;
        if (d->dragAble && !d->played && d->inEnemy && !d->inPlayer && resting) candidates.push_back(d);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(gs::random().range(0, static_cast<int>(candidates.size())))];
}

// The x nearest the puck from which a straight shot to the gap passes clear
// of the round obstacles and the other pucks in the near half.
float Autoplayer::chooseLane(const DragObject& chosen) const {
    const float pullY = chosen.minYpos + pullDepth * 0.5f;
    const glm::vec2 gap(gapCentre.x, gapCentre.y);
    auto clear = [&](float x) {
        for (gs::SphereCollider* s : gs::world().findObjectsOfType<gs::SphereCollider>()) {
            if (&s->gameObject() == &chosen.gameObject() || s->isTrigger) continue;
            const glm::vec3 at = s->transform().position();
            if (at.y > gapCentre.y + 0.2f) continue;  // beyond the gap, or its posts
            if (distanceToSegment({at.x, at.y}, {x, pullY}, gap) < s->radius + kPuckRadius + 0.05f) return false;
        }
        return true;
    };
    const float from = chosen.transform().position().x;
    for (float offset = 0.0f; offset <= 2.0f * chosen.maxXpos; offset += 0.3f)
        for (float x : {from - offset, from + offset})
            if (x >= chosen.minXpos && x <= chosen.maxXpos && clear(x)) return x;
    return from;
}

void Autoplayer::press(DragObject& chosen) {
    puck = &chosen;
    laneX = chooseLane(chosen);
    pointer = toScreen(chosen.transform().position());
    gs::input().injectPointer(pointerId, gs::PointerPhase::Down, pointer);
    phase = Phase::Lining;
    phaseFrames = 0;
}

void Autoplayer::movePointer(glm::vec2 to) {
    pointer = to;
    gs::input().injectPointer(pointerId, gs::PointerPhase::Move, pointer);
}

void Autoplayer::release() {
    gs::input().injectPointer(pointerId, gs::PointerPhase::Up, pointer);
    phase = Phase::Waiting;
    waited = 0.0f;
    puck = nullptr;
}

void Autoplayer::update() {
    report();
    Manager* manager = Manager::instance.get();
    if (!manager || !gs::Camera::main()) {
        phase = Phase::Waiting;
        return;
    }
    DragObject* d = puck.get();
    if (phase != Phase::Waiting && !d) {
        release();
        return;
    }
    switch (phase) {
    case Phase::Waiting: {
        waited += gs::clock().deltaTime;
        if (!manager->runTime || waited < thinkTime) return;
        if (DragObject* chosen = choosePuck()) press(*chosen);
        return;
    }
    case Phase::Lining: {
        // Sideways into the lane first: a free drag follows the pointer, a pull would turn the puck.
        const float goal = toScreen({laneX, 0.0f, 0.0f}).x;
        const float step = std::min(kDragPixelsPerFrame, std::abs(goal - pointer.x));
        movePointer({pointer.x + std::copysign(step, goal - pointer.x), pointer.y});
        if (std::abs(goal - pointer.x) < 0.5f) phase = Phase::Dragging;
        return;
    }
    case Phase::Dragging: {
        // Straight down onto the band: the pointer keeps the lane's x, so nothing turns yet.
        const glm::vec2 goal = toScreen({d->transform().position().x, d->minYpos + pullDepth * 0.5f, 0.0f});
        const float step = std::min(kDragPixelsPerFrame, std::abs(goal.y - pointer.y));
        movePointer({pointer.x, pointer.y + std::copysign(step, goal.y - pointer.y)});
        if (++phaseFrames > kMostDragFrames) {
            release();
        } else if (std::abs(goal.y - pointer.y) < 0.5f) {
            if (!d->slingBound) return;
            phase = Phase::Aiming;
            const glm::vec3 at = d->transform().position();
            const glm::vec3 aim = gapCentre + glm::vec3(gs::random().range(-aimSpread, aimSpread), 0.0f, 0.0f);
            // Each pixel of sideways movement turns the puck by half a degree.
            turnLeft = 2.0f * std::atan2(aim.x - at.x, aim.y - at.y) * kRadToDeg;
        }
        return;
    }
    case Phase::Aiming: {
        const float step = std::clamp(turnLeft, -kTurnPixelsPerFrame, kTurnPixelsPerFrame);
        movePointer({pointer.x + step, pointer.y});
        turnLeft -= step;
        if (std::abs(turnLeft) < 0.01f) {
            phase = Phase::Releasing;
            phaseFrames = 0;
        }
        return;
    }
    case Phase::Releasing:
        if (++phaseFrames < 3) return;
        ++shots;
        gs::log::info("AUTOPLAY: shot {} at {:.1f} s", d->gameObject().name(), gs::clock().time);
        release();
        return;
    }
}

void Autoplayer::report() {
    Manager* manager = Manager::instance.get();
    if (!manager || !manager->currentLevelInfo) return;
    const std::string level = manager->currentLevelInfo->gameObject().name();
    if (level != lastLevel) {
        lastLevel = level;
        lastPlayerScore = lastEnemyScore = -1;
        gs::log::info("AUTOPLAY: level {} ({} pieces to win, {:.0f} s)", level, manager->requriedToWin, manager->time);
    }
    if (manager->currentScorePlayer != lastPlayerScore || manager->currentEnemyScore != lastEnemyScore) {
        lastPlayerScore = manager->currentScorePlayer;
        lastEnemyScore = manager->currentEnemyScore;
        gs::log::info("AUTOPLAY: {:.1f} s  you {} : {} opponent", gs::clock().time, lastPlayerScore, lastEnemyScore);
    }
}
