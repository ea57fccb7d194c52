/*
 * Wraps degrees by whole turns, then makes them signed so that limits on either side of zero
 * compare in order.
 */
#include "controls/puck_angles.h"

#include "match/puck_steps.h"

float NormalizeAngle(float angle) {
    while (angle > 360.0f) angle -= 360.0f;
    while (angle < 0.0f) angle += 360.0f;
    return angle;
}

namespace {
float signedDegrees(float angle) {
    const float normal = NormalizeAngle(angle);
    return normal > 180.0f ? normal - 360.0f : normal;
}
}  // namespace

// Limits 330 and 30 become -30 and 30, so an angle of 350 comes back as -10.
float ClampAngle(float angle, float min, float max) {
    return puck_steps::clampTo(signedDegrees(angle), signedDegrees(min), signedDegrees(max));
}
