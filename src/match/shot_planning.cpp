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
        const bool resting = !d->rb2d || glm::length(d->rb2d->getVelocity()) < kRestingSpeed;
        if (d->dragAble && !d->played && d->inEnemy && !d->inPlayer && resting) pucks.push_back(d);
    }
    return pucks;
}

namespace {
// Whether a straight shot from (x, pullY) to the gap passes clear of the round
// obstacles and the other pucks on this side of the gap.
bool laneClear(const gs::GameObject& puck, float x, float pullY, glm::vec2 gap, bool fromFar = false) {
    const float radius = radiusOf(puck);
    for (gs::SphereCollider* s : puck.world().findObjectsOfType<gs::SphereCollider>()) {
        if (&s->gameObject() == &puck || s->isTrigger) continue;
        const glm::vec3 at = s->transform().position();
        if (fromFar ? at.y < gap.y - kBeyondGap : at.y > gap.y + kBeyondGap) continue;
        if (distanceToSegment({at.x, at.y}, {x, pullY}, gap) < s->radius + radius + kClearance) return false;
    }
    return true;
}
}  // namespace

float clearLane(const DragObject& puck, float pullY, glm::vec2 gap) {
    return clearLane(puck.gameObject(), puck.minXpos, puck.maxXpos, pullY, gap);
}

float clearLane(const gs::GameObject& puck, float minX, float maxX, float pullY, glm::vec2 gap, bool fromFar) {
    const float from = puck.transform().position().x;
    for (float offset = 0.0f; offset <= maxX - minX; offset += kLaneStep)
        for (float x : {from - offset, from + offset})
            if (x >= minX && x <= maxX && laneClear(puck, x, pullY, gap, fromFar)) return x;
    return from;
}

std::optional<float> laneThrough(const DragObject& puck, float pullY, glm::vec2 gap, glm::vec2 target) {
    if (target.y <= gap.y) return std::nullopt;
    // Back from the target through the gap, down to the pull height.
    const float x = gap.x + (gap.x - target.x) * (gap.y - pullY) / (target.y - gap.y);
    if (x < puck.minXpos || x > puck.maxXpos || !laneClear(puck.gameObject(), x, pullY, gap)) return std::nullopt;
    return x;
}

std::vector<gs::GameObject*> coinsOnTable(const gs::World& world) {
    std::vector<gs::GameObject*> coins;
    for (gs::SphereCollider* s : world.findObjectsOfType<gs::SphereCollider>())
        if (s->gameObject().compareTag("coin")) coins.push_back(&s->gameObject());
    return coins;
}

}  // namespace shot_planning
