#include "match/gap_rescue.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/rigidbody_2d.h"

GS_COMPONENT(GapRescue);

bool GapRescue::gap(glm::vec2& middle, float& halfWidth) const {
    const gs::GameObject* left = leftPost.get();
    const gs::GameObject* right = rightPost.get();
    if (!left || !right) return false;
    const glm::vec2 a(left->transform().position()), b(right->transform().position());
    middle = (a + b) * 0.5f;
    halfWidth = std::abs(b.x - a.x) * 0.5f;
    return true;
}

bool GapRescue::inGap(glm::vec2 point) const {
    glm::vec2 middle;
    float halfWidth = 0.0f;
    return gap(middle, halfWidth) && std::abs(point.x - middle.x) < halfWidth && std::abs(point.y - middle.y) < depth;
}

void GapRescue::fixedUpdate() {
    const float step = clock().fixedDeltaTime;
    for (gs::Rigidbody* body : world().findObjectsOfType<gs::Rigidbody>()) {
        if (!body->gameObject().compareTag("token") || body->isKinematic) continue;
        watch(body->gameObject(), glm::vec2(body->transform().position()), glm::vec2(body->getVelocity()), step,
              [body](glm::vec2 v) { body->setVelocity(glm::vec3(v, 0.0f)); });
    }
    for (gs::Rigidbody2D* body : world().findObjectsOfType<gs::Rigidbody2D>()) {
        if (!body->gameObject().compareTag("token") || body->bodyType != gs::BodyType2D::Dynamic) continue;
        watch(body->gameObject(), glm::vec2(body->transform().position()), body->getVelocity(), step,
              [body](glm::vec2 v) { body->setVelocity(v); });
    }
}

void GapRescue::watch(gs::GameObject& puck, glm::vec2 position, glm::vec2 velocity, float fixedStep,
                      const std::function<void(glm::vec2)>& push) {
    glm::vec2 middle;
    float halfWidth = 0.0f;
    if (!gap(middle, halfWidth)) return;
    auto [entry, first] = pucks_.try_emplace(&puck);
    Puck& p = entry->second;
    if (first) p.homeSide = position.y >= middle.y ? 1.0f : -1.0f;
    if (!inGap(position)) {
        p.still = 0.0f;
        p.pushed = false;
        return;
    }
    if (glm::length(velocity) >= restSpeed) {
        p.still = 0.0f;
        return;
    }
    p.still += fixedStep;
    if (p.still < (p.pushed ? retrySeconds : restSeconds)) return;
    p.still = 0.0f;
    p.pushed = true;
    log().info("MATCH: {} lay still in the gap; pushed back into its half", puck.name());
    push({0.0f, p.homeSide * nudgeSpeed});
}
