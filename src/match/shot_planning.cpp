/*
 * Reads the scene's colliders to tell which pucks can be shot and from which x a straight line to
 * the gap is unblocked. Constructing a ShotLanes copies the obstacles' positions and radii once,
 * and clearLane and laneThrough then test candidate lanes against that copy. It is not refreshed,
 * so the lanes hold only while the pieces stay where they were.
 */
#include "match/shot_planning.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "match/drag_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_2d.h"

namespace shot_planning {

namespace {
constexpr float kRestingSpeed = 0.6f;
constexpr float kClearance = 0.05f;
constexpr float kLaneStep = 0.3f;
// Obstacles this far past the gap line (its posts included) do not block a lane.
constexpr float kBeyondGap = 0.2f;

// The clamp measures a point beyond either end to that end, not to the endless line. The two ends
// must differ, because the squared length is the divisor.
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// The puck's own radius, from its collider: a ball, or a circle on the flat table.
float radiusOf(const gs::GameObject& puck) {
    if (const auto* ball = puck.getComponent<gs::SphereCollider>()) return ball->radius;
    if (const auto* circle = puck.getComponent<gs::CircleCollider2D>()) return circle->radius;
    return 0.0f;
}
}  // namespace

std::vector<DragObject*> shootablePucks(const gs::World& world) {
    std::vector<DragObject*> pucks;
    for (DragObject* d : world.findObjectsOfType<DragObject>()) {
        // A puck without a 2D body has no speed to read and counts as resting.
        const bool resting = !d->rb2d || glm::length(d->rb2d->getVelocity()) < kRestingSpeed;
        if (d->dragAble && !d->played && d->inEnemy && !d->inPlayer && resting) pucks.push_back(d);
    }
    return pucks;
}

ShotLanes::ShotLanes(const gs::GameObject& puck, glm::vec2 gap, bool fromFar)
    : gap_(gap), puckX_(puck.transform().position().x), puckRadius_(radiusOf(puck)) {
    for (gs::SphereCollider* s : puck.world().findObjectsOfType<gs::SphereCollider>()) {
        if (&s->gameObject() == &puck || s->isTrigger) continue;
        const glm::vec3 at = s->transform().position();
        // Pieces beyond the gap are dropped by side: with the gap at y 0, a near shot still counts
        // one at 0.2 but not at 0.25.
        if (fromFar ? at.y < gap.y - kBeyondGap : at.y > gap.y + kBeyondGap) continue;
        obstacles_.push_back({{at.x, at.y}, s->radius});
    }
}

bool ShotLanes::clear(float x, float pullY) const {
    for (const Obstacle& o : obstacles_)
        if (distanceToSegment(o.at, {x, pullY}, gap_) < o.radius + puckRadius_ + kClearance) return false;
    return true;
}

// Offsets grow by 0.3 with the left side tried first, so a tie goes to the left. The fallback is
// the puck's own x, untested, so the result alone does not prove a clear lane.
float ShotLanes::clearLane(float minX, float maxX, float pullY) const {
    for (float offset = 0.0f; offset <= maxX - minX; offset += kLaneStep)
        for (float x : {puckX_ - offset, puckX_ + offset})
            if (x >= minX && x <= maxX && clear(x, pullY)) return x;
    return puckX_;
}

// With the gap at (0, 0), the target at (1, 2) and pullY -4, x is 0 + (0 - 1) * 4 / 2 = -2. Only
// the stretch up to the gap is tested, not the way on to the target.
std::optional<float> ShotLanes::laneThrough(float minX, float maxX, float pullY, glm::vec2 target) const {
    if (target.y <= gap_.y) return std::nullopt;
    // Back from the target through the gap, down to the pull height.
    const float x = gap_.x + (gap_.x - target.x) * (gap_.y - pullY) / (target.y - gap_.y);
    if (x < minX || x > maxX || !clear(x, pullY)) return std::nullopt;
    return x;
}

float clearLane(const gs::GameObject& puck, float minX, float maxX, float pullY, glm::vec2 gap, bool fromFar) {
    return ShotLanes(puck, gap, fromFar).clearLane(minX, maxX, pullY);
}

std::vector<gs::GameObject*> coinsOnTable(const gs::World& world) {
    std::vector<gs::GameObject*> coins;
    for (gs::SphereCollider* s : world.findObjectsOfType<gs::SphereCollider>())
        if (s->gameObject().compareTag("coin")) coins.push_back(&s->gameObject());
    return coins;
}

}  // namespace shot_planning
