/*
 * Holds values within a symmetric range and words the warning for those that had to change.
 */
#include "platform/physics/physics_limits.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace gs {

bool clampToLimit(float& v, float most) {
    if (withinLimit(v, most)) return false;
    // std::clamp would hand a NaN back unchanged, so it is replaced first; infinities end at -most
    // or most.
    v = std::isnan(v) ? 0.0f : std::clamp(v, -most, most);
    return true;
}

bool clampToLimit(glm::vec2& v, float most) {
    // Calling both inside the || would leave y unclamped whenever x had changed.
    const bool x = clampToLimit(v.x, most);
    const bool y = clampToLimit(v.y, most);
    return x || y;
}

void warnClamped(const GameObject& object, const std::string& what) {
    const std::string path = object.path();
    object.world().log().warning("PHYSICS: {}: {} out of range (not finite, or too large) was clamped", path, what);
}

}  // namespace gs
