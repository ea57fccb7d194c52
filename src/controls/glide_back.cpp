/*
 * Runs as a timed loop that reads the puck's position afresh at each step.
 */
#include "controls/glide_back.h"

#include <glm/common.hpp>

gs::Routine glideBack(gs::Transform& puck, glm::vec3 to, float time, float& distanceCoverd, float& speed) {
    distanceCoverd = 0.0f;
    speed = 1.0f / time;
    while (distanceCoverd < 1.0f) {
        const glm::vec3 from = puck.position();
        // The steps compound: with time 10 the first covers nothing, the second a tenth of the
        // way, the third a fifth of what remains.
        const glm::vec2 at = glm::mix(glm::vec2(from), glm::vec2(to), distanceCoverd);
        puck.setPosition({at.x, at.y, 0.0f});
        distanceCoverd += speed;
        co_await gs::wait(0.1f);
    }
}
