/*
 * Once per fixed step this measures the gap from the posts, gathers the 3D and then the flat
 * bodies, and hands each movable token to one shared routine, with a callback that writes the
 * velocity back in the body's own type. That routine keeps a record per puck between steps, and
 * its rest time and pushed flag decide when the next push is due.
 */
#include "match/gap_rescue.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_2d.h"

GS_COMPONENT(GapRescue);

std::optional<GapRescue::Area> GapRescue::area() const {
    const gs::GameObject* left = leftPost.get();
    const gs::GameObject* right = rightPost.get();
    if (!left || !right) return std::nullopt;
    const glm::vec2 a(left->transform().position()), b(right->transform().position());
    // Posts at (-2, 0) and (2, 0) give the middle (0, 0) and a half width of 2; abs lets the two
    // posts be swapped.
    return Area{(a + b) * 0.5f, std::abs(b.x - a.x) * 0.5f, depth};
}

bool GapRescue::gap(glm::vec2& middle, float& halfWidth) const {
    const std::optional<Area> now = area();
    if (!now) return false;
    middle = now->middle;
    halfWidth = now->halfWidth;
    return true;
}

bool GapRescue::inGap(glm::vec2 point) const {
    const std::optional<Area> now = area();
    return now && now->contains(point);
}

void GapRescue::fixedUpdate() {
    const std::optional<Area> gap = area();
    if (!gap) return;
    const float step = clock().fixedDeltaTime;
    world().findObjectsOfType(bodies_);
    for (gs::Rigidbody* body : bodies_) {
        if (!body->gameObject().compareTag("token") || body->isKinematic) continue;
        watch(*gap, body->gameObject(), glm::vec2(body->transform().position()), glm::vec2(body->getVelocity()), step,
              [body](glm::vec2 v) { body->setVelocity(glm::vec3(v, 0.0f)); });
    }
    world().findObjectsOfType(flatBodies_);
    for (gs::Rigidbody2D* body : flatBodies_) {
        if (!body->gameObject().compareTag("token") || body->bodyType != gs::BodyType2D::Dynamic) continue;
        watch(*gap, body->gameObject(), glm::vec2(body->transform().position()), body->getVelocity(), step,
              [body](glm::vec2 v) { body->setVelocity(v); });
    }
}

void GapRescue::watch(const Area& gap, gs::GameObject& puck, glm::vec2 position, glm::vec2 velocity, float fixedStep,
                      const std::function<void(glm::vec2)>& push) {
    auto [entry, first] = pucks_.try_emplace(&puck);
    Puck& p = entry->second;
    // Fixed in the first step that sees the puck with both posts present, so it must be in its own
    // half by then; exactly on the line counts as above.
    if (first) p.homeSide = position.y >= gap.middle.y ? 1.0f : -1.0f;
    if (!gap.contains(position)) {
        p.still = 0.0f;
        p.pushed = false;
        return;
    }
    // Movement restarts the rest time but keeps `pushed`, which is cleared only outside the gap.
    if (glm::length(velocity) >= restSpeed) {
        p.still = 0.0f;
        return;
    }
    p.still += fixedStep;
    // With the defaults the first push comes after 2 s of rest, a repeat after 0.5 s.
    if (p.still < (p.pushed ? retrySeconds : restSeconds)) return;
    p.still = 0.0f;
    p.pushed = true;
    log().info("MATCH: {} lay still in the gap; pushed back into its half", puck.name());
    // Replaces the whole velocity, sideways drift included: a puck from below gets (0, -2.5) by
    // default.
    push({0.0f, p.homeSide * nudgeSpeed});
}
