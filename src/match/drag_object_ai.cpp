// The opponent's shot with one puck: slide to a spot on the shooting row,
// turn away from a target, fly back towards it, then free the opponent.
#include <cmath>

#include "match/ai_manager.h"
#include "match/drag_object.h"
#include "match/sling_shot_enemy.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace {
constexpr float kStepSeconds = 0.1f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void DragObject::enemyBallSelected() {
    stopAllRoutines();
    startRoutine(MoveBackToSelectedEnemyPosition());
}

// Each phase takes `time` steps; a pace of 0 or less would never finish, so it takes one.
float DragObject::phaseStep() {
    if (time > 0.0f) return 1.0f / time;
    need.reportMissing("a pace `time` above 0");
    return 1.0f;
}

gs::Routine DragObject::MoveBackToSelectedEnemyPosition() {
    forceAdded = false;
    const glm::vec2 spot{random().range(minXpos, maxXpos), enemySlingShotPosition};

    // Every step starts from where the last one left the puck, so it closes in on the spot.
    distanceCoverd = 0.0f;
    speed = phaseStep();
    while (distanceCoverd < 1.0f) {
        const glm::vec2 from{transform().localPosition()};
        transform().setLocalPosition(glm::vec3(from + (spot - from) * distanceCoverd, 0.0f));
        distanceCoverd += speed;
        co_await wait(kStepSeconds);
    }

    if (SlingShotEnemy* band = need(SlingShotEnemy::instance, "SlingShotEnemy.instance")) band->hold(gameObject());
    const int indicator = enemy ? 0 : 1;  // the reverse of the human's pull
    showIndicator(indicator, true);

    // The last target is never drawn; a single target is always used.
    target = nullptr;
    if (!AiRefs.empty()) target = AiRefs[random().range(0, static_cast<int>(AiRefs.size()) - 1)];
    if (gs::GameObject* aim = need(target, "a target in AiRefs")) {
        glm::vec3 at = aim->transform().position();
        // An easier opponent misses by up to aimMiss; the opponent as the level sets it draws nothing here.
        if (aimMiss > 0.0f) at.x += random().range(-aimMiss, aimMiss);
        const glm::vec3 d = at - transform().position();
        const float angle = std::atan2(d.y, d.x) * kRadToDeg;
        // At this rotation the puck's up direction points straight away from the target.
        const glm::quat facing = gs::eulerToQuat({0.0f, 0.0f, angle + 90.0f});
        distanceCoverd = 0.0f;
        speed = phaseStep();
        while (distanceCoverd < 1.0f) {
            transform().setRotation(gs::slerp(transform().rotation(), facing, distanceCoverd));
            distanceCoverd += speed;
            co_await wait(kStepSeconds);
        }
    }

    forceAdded = true;
    if (gs::Rigidbody* body = need(rb2d, "rb2d")) body->addImpulse(-transform().up() * applyingForce);
    if (SlingShotEnemy* band = SlingShotEnemy::instance(world())) band->ObjectHolder = band->innitialObjectHolder;
    showIndicator(indicator, false);
    if (gs::SphereCollider* shape = getComponent<gs::SphereCollider>()) shape->setTrigger(false);

    co_await wait(enemyShootDelay);
    if (AIManager* opponent = need(enemyManager, "enemyManager")) opponent->puckSeleted = false;
}
