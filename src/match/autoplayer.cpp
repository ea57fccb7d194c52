/*
 * Each frame first records the running match, then drives one shot at a time: wait out the think
 * time, press a random shootable puck, and step the gesture until it is no longer busy. The press
 * fixes a lane and an aim point in world space. While the gesture runs, the angle is worked out
 * from those and from the puck's current launch point. Every ending, finished or broken off, goes
 * through letGo, which restarts the wait.
 */
#include "match/autoplayer.h"

#include <cmath>

#include "match/drag_object.h"
#include "match/manager.h"
#include "match/shot_planning.h"
#include "platform/camera/camera.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/input/input_system.h"

GS_COMPONENT(Autoplayer);

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

glm::vec2 Autoplayer::toScreen(glm::vec3 point) const {
    const glm::vec3 s = gs::Camera::main(world())->worldToScreen(point);
    return {s.x, s.y};
}

void Autoplayer::press(DragObject& chosen, bool forCoins) {
    puck = &chosen;
    // Half the pull depth above the puck's lowest y: with the default 0.6 that is 0.3 above
    // minYpos, so the drag's lower clamp does not cut the pull short.
    const float pullY = chosen.minYpos + pullDepth * 0.5f;
    const glm::vec2 gap(gapCentre.x, gapCentre.y);
    const shot_planning::ShotLanes lanes(chosen.gameObject(), gap);
    laneX = lanes.clearLane(chosen.minXpos, chosen.maxXpos, pullY);
    aimPoint = gap;
    // In a bonus round a person goes for the coins: through the gap, on to a coin.
    std::vector<gs::GameObject*> coins = forCoins ? shot_planning::coinsOnTable(world()) : std::vector<gs::GameObject*>{};
    // A coin that no lane reaches is dropped from the list, so the loop ends after at most one try
    // per coin. If none can be reached, the lane and aim for the gap set above still stand.
    while (!coins.empty()) {
        const size_t drawn = static_cast<size_t>(choices.range(0, static_cast<int>(coins.size())));
        const glm::vec2 coin(coins[drawn]->transform().position());
        if (const std::optional<float> x = lanes.laneThrough(chosen.minXpos, chosen.maxXpos, pullY, coin)) {
            laneX = *x;
            aimPoint = coin;
            break;
        }
        coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
    gesture.pointerId = pointerId;
    gesture.pace = ShotGesture::paceOf(playing(), world());
    // Screen x and y come from two separate points, which works only while the camera looks
    // straight at the table without roll.
    gesture.press(input(), toScreen(chosen.transform().position()), toScreen({laneX, 0.0f, 0.0f}).x, toScreen({0.0f, pullY, 0.0f}).y);
}

void Autoplayer::letGo() {
    gesture.release(input());
    waited = 0.0f;
    puck = nullptr;
}

void Autoplayer::update() {
    record();
    Manager* manager = Manager::instance(world());
    if (!manager || !gs::Camera::main(world())) {
        letGo();
        return;
    }
    DragObject* d = puck.get();
    // The puck can vanish in mid-gesture. Letting go here releases the pointer and guarantees that
    // d is not null when the gesture is stepped below.
    if (gesture.busy() && !d) {
        letGo();
        return;
    }
    const PlayerModel play = playing();
    // A person first takes in the table when the clock starts.
    if (manager->runTime && !clockRan) waited = play.thinkTime - play.reaction;
    // Stored before the early returns below; otherwise the clock's start would be seen again on
    // later frames and keep resetting the wait.
    clockRan = manager->runTime;
    if (!gesture.busy()) {
        waited += clock().deltaTime;
        if (!manager->runTime || waited < play.thinkTime) return;
        // With no puck to shoot, the wait stays expired and the search repeats next frame.
        const std::vector<DragObject*> pucks = shot_planning::shootablePucks(world());
        if (!pucks.empty())
            press(*pucks[static_cast<size_t>(choices.range(0, static_cast<int>(pucks.size())))], manager->bonus);
        return;
    }
    const bool shot = gesture.step(input(), clock().deltaTime, d->slingBound, [&] {
        // The aim misses by up to the model's spread where the line crosses the gap.
        const glm::vec3 at = d->launchPoint();  // where the shot starts, wherever the band pushed it since
        // The share of the way to the aim point at which the line crosses the gap. From y -2.85 to
        // a coin at y 1.15 it is 2 / 4 = 0.5; when the gap itself is the aim it is 1.
        const float t = (gapCentre.y - at.y) / (aimPoint.y - at.y);
        const glm::vec3 aim(at.x + (aimPoint.x - at.x) * t + choices.range(-play.aimSpread, play.aimSpread), gapCentre.y, 0.0f);
        return ShotGesture::aimPixels(std::atan2(aim.x - at.x, aim.y - at.y) * kRadToDeg, world());
    });
    if (shot && !matches_.empty()) matches_.back().noteShot(d->gameObject().name(), clock().time);
    if (!gesture.busy()) letGo();
}

PlayerModel Autoplayer::playing() const { return playerModelNamed(model).value_or(defaultPlayerModel()); }

// The newest record stays because record() is still adding to it.
void Autoplayer::forgetEarlierMatches() {
    if (matches_.size() > 1) matches_.erase(matches_.begin(), matches_.end() - 1);
}

// A new manager is a new match: the scene was loaded again.
void Autoplayer::record() {
    Manager* manager = Manager::instance(world());
    if (!manager || !manager->currentLevelInfo) return;
    if (matches_.empty() || !matches_.back().sameMatch(*manager)) matches_.emplace_back(*manager);
    world().findObjectsOfType(pucksSeen_);
    positionsSeen_.clear();
    for (const DragObject* d : pucksSeen_) positionsSeen_.push_back(d->transform().position());
    matches_.back().observe(clock().time, clock().deltaTime, positionsSeen_);
}

void writeDemoReport(std::ostream& out, const gs::World& world) {
    const std::vector<Autoplayer*> players = world.findObjectsOfType<Autoplayer>();
    if (!players.empty() && !players.front()->matches().empty()) {
        for (const MatchRecord& match : players.front()->matches()) match.write(out);
        return;
    }
    const Manager* manager = Manager::instance(world);
    if (!manager) {
        out << "no match is running\n";
        return;
    }
    out << "result: " << resultText(manager->result) << ", you " << manager->currentScorePlayer << " : "
        << manager->currentEnemyScore << " opponent, " << static_cast<int>(manager->time) << " s left\n";
}
