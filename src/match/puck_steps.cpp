/*
 * Carries out the steps of pulling, aiming and releasing a puck as free functions working on state
 * the caller owns. A press stores the start position and the screen depth, dragging turns the
 * pointer back into a world point at that depth, and release decides whether the pull becomes a
 * shot. countWhileInside separately keeps the score as pucks lie in either half, with latches
 * against counting the same stay twice.
 */
#include "match/puck_steps.h"

#include <cmath>

#include "match/manager.h"
#include "match/sling_shot_band.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace puck_steps {

namespace {
constexpr float kDegToRad = 0.0174532924f;
constexpr float kAimDegreesPerUnit = 5.0f;
constexpr float kAimClamp = 45.0f;  // on the radian value, so it binds only for extreme readings
}  // namespace

// initialPosition is written even without a camera, but screenPoint then keeps its old value and
// the result is false.
bool notePress(const gs::Transform& puck, const glm::vec3& scanPos, glm::vec3& initialPosition, glm::vec3& screenPoint) {
    initialPosition = puck.position();
    const gs::Camera* camera = gs::Camera::main(puck.gameObject().world());
    if (camera) screenPoint = camera->worldToScreen(scanPos);
    return camera != nullptr;
}

std::optional<glm::vec3> pointOnDragPlane(const gs::World& world, glm::vec2 screenPosition, const glm::vec3& screenPoint) {
    const gs::Camera* camera = gs::Camera::main(world);
    if (!camera) return std::nullopt;
    return camera->screenToWorld(glm::vec3(screenPosition, screenPoint.z));
}

void dragWithin(gs::Transform& puck, const glm::vec3& pointer, float minX, float maxX, float minY, float maxY) {
    puck.setPosition({clampTo(pointer.x, minX, maxX), clampTo(pointer.y, minY, maxY), pointer.z});
}

void straightenOnce(gs::Transform& puck, bool& rotationSet) {
    if (rotationSet) return;
    puck.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rotationSet = true;
}

void pullTo(gs::Transform& puck, float y) { puck.setPosition({puck.position().x, y, 0.0f}); }

glm::vec3 offTheBand(glm::vec3 held, float radius, const gs::GameObject* bandShape) {
    const gs::BoxCollider* box = bandShape ? bandShape->getComponent<gs::BoxCollider>() : nullptr;
    if (!box) return held;
    const float middle = bandShape->transform().position().y + box->center.y;
    const float side = held.y >= middle ? 1.0f : -1.0f;
    const float touching = middle + side * (std::abs(box->size.y) * 0.5f + radius);
    if ((touching - held.y) * side > 0.0f) held.y = touching;
    return held;
}

float aimReadingFor(float degrees) { return degrees / kAimDegreesPerUnit; }

void aim(gs::Transform& puck, float mouseX, bool mirrored) {
    // A reading of 2 gives 10 degrees, about 0.175 radians, and aimReadingFor(10) gives the 2
    // back.
    const float turn = clampTo(mouseX * kAimDegreesPerUnit * kDegToRad, -kAimClamp, kAimClamp);
    puck.rotate({0.0f, 0.0f, 1.0f}, mirrored ? turn : -turn);
}

bool clockStopped(const gs::Behaviour& puck) { return puck.clock().timeScale == 0.0f; }

bool release(gs::Behaviour& puck, const Pull& pull) {
    pull.rotationSet = false;
    puck.invoke("ResetDirection", kBandResetDelay);
    // Without a bound sling or with the clock stopped there is no shot: the puck returns to where
    // it was pressed, though the band reset is already scheduled.
    if (!pull.slingBound || clockStopped(puck)) {
        puck.transform().setPosition(pull.initialPosition);
        return false;
    }
    pull.slingBound = false;
    pull.hittedForce = pull.applyingForce;
    return true;
}

void showIndicator(gs::GameObject& puck, int index, bool shown) {
    if (gs::GameObject* indicator = puck.child(index)) indicator->setActive(shown);
}

void hideIndicators(gs::GameObject& puck) {
    showIndicator(puck, 0, false);
    showIndicator(puck, 1, false);
}

void showAimDots(SlingShotBand& band) {
    band.straightenAimer();
    band.setPath(true);
}

void resetBand(SlingShotBand& band) {
    band.straightenAimer();
    band.setPath(false);
    band.holdRest();
}

void countWhileInside(const gs::GameObject& zone, bool enemyOwned, const HalfLatch& latch, Manager* manager) {
    if (zone.compareTag("enemy")) {
        latch.inEnemy = true;
        // The first call in this half changes the score and sets the latch; later ones do nothing
        // until the other half has counted. A puck touching both halves waits until inPlayer is
        // cleared, which is up to the caller, as this function only sets it.
        if (!latch.enemyScoreAdded && !latch.inPlayer) {
            if (manager) enemyOwned ? manager->addEnemyCurrentScore() : manager->removeCurrentScore();
            latch.playerScoreAdded = false;
            latch.enemyScoreAdded = true;
        }
    }
    if (zone.compareTag("Player")) {
        latch.inPlayer = true;
        if (!latch.playerScoreAdded && !latch.inEnemy) {
            if (manager) {
                if (enemyOwned)
                    manager->removeEnemyScore();
                else if (!manager->bonus)
                    manager->addCurrentScore();
            }
            // The latches flip even when the bonus round or a null manager left the score alone,
            // so that entry is not counted later.
            latch.enemyScoreAdded = false;
            latch.playerScoreAdded = true;
        }
    }
}

}  // namespace puck_steps
