#include "match/autoplayer.h"

#include <cmath>

#include "match/drag_object.h"
#include "match/manager.h"
#include "match/shot_planning.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/data/component_registry.h"
#include "platform/input/camera.h"
#include "platform/input/input_system.h"

GS_COMPONENT(Autoplayer);

namespace {
constexpr float kDragPixelsPerFrame = 36.0f;
constexpr float kTurnPixelsPerFrame = 6.0f;
constexpr int kMostDragFrames = 90;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

glm::vec2 Autoplayer::toScreen(glm::vec3 world) const {
    const glm::vec3 s = gs::Camera::main()->worldToScreen(world);
    return {s.x, s.y};
}

void Autoplayer::press(DragObject& chosen, bool forCoins) {
    puck = &chosen;
    const float pullY = chosen.minYpos + pullDepth * 0.5f;
    const glm::vec2 gap(gapCentre.x, gapCentre.y);
    laneX = shot_planning::clearLane(chosen, pullY, gap);
    aimPoint = gap;
    // In a bonus round a person goes for the coins: through the gap, on to a coin.
    std::vector<gs::GameObject*> coins = forCoins ? shot_planning::coinsOnTable() : std::vector<gs::GameObject*>{};
    while (!coins.empty()) {
        const size_t drawn = static_cast<size_t>(gs::random().range(0, static_cast<int>(coins.size())));
        const glm::vec2 coin(coins[drawn]->transform().position());
        if (const std::optional<float> x = shot_planning::laneThrough(chosen, pullY, gap, coin)) {
            laneX = *x;
            aimPoint = coin;
            break;
        }
        coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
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
    record();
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
        const std::vector<DragObject*> pucks = shot_planning::shootablePucks();
        if (!pucks.empty())
            press(*pucks[static_cast<size_t>(gs::random().range(0, static_cast<int>(pucks.size())))], manager->bonus);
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
            // The aim misses by up to `aimSpread` where the line crosses the gap.
            const glm::vec3 at = d->transform().position();
            const float t = (gapCentre.y - at.y) / (aimPoint.y - at.y);
            const glm::vec3 aim(at.x + (aimPoint.x - at.x) * t + gs::random().range(-aimSpread, aimSpread), gapCentre.y, 0.0f);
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
        if (!matches_.empty()) matches_.back().noteShot(d->gameObject().name(), gs::clock().time);
        release();
        return;
    }
}

// A new manager is a new match: the scene was loaded again.
void Autoplayer::record() {
    Manager* manager = Manager::instance.get();
    if (!manager || !manager->currentLevelInfo) return;
    if (matches_.empty() || !matches_.back().sameMatch(*manager)) matches_.emplace_back(*manager);
    std::vector<glm::vec3> positions;
    for (DragObject* d : gs::world().findObjectsOfType<DragObject>()) positions.push_back(d->transform().position());
    matches_.back().observe(gs::clock().time, gs::clock().deltaTime, positions);
}

void writeDemoReport(std::ostream& out, const gs::World& world) {
    const std::vector<Autoplayer*> players = world.findObjectsOfType<Autoplayer>();
    if (!players.empty() && !players.front()->matches().empty()) {
        for (const MatchRecord& match : players.front()->matches()) match.write(out);
        return;
    }
    const Manager* manager = Manager::instance.get();
    if (!manager) {
        out << "no match is running\n";
        return;
    }
    out << "result: " << resultText(manager->result) << ", you " << manager->currentScorePlayer << " : "
        << manager->currentEnemyScore << " opponent, " << static_cast<int>(manager->time) << " s left\n";
}
